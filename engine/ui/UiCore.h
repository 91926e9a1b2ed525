#pragma once

// The toolkit's few touch points with the object model, so that widgets read as plain logic.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

namespace ui {

/// The toolkit's components on one object, found once and kept until its components change.
struct UiParts {
    std::uint64_t instance = 0;
    std::uint64_t key = 0;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Canvas* canvas = nullptr;
};

/// The object's toolkit components (looked up again whenever its component list changed), by value:
/// the cache behind it may move.
UiParts PartsOf(const GameObject& go);
/// True when the behaviour is enabled; for walks that already know the object is active.
bool EnabledFlag(const Behaviour* b);

/// A handle to an object that reads as null once it is destroyed.
using WeakObject = Ref<GameObject>;

/// The first component of type T on the object, or null.
template <typename T>
T* Find(const GameObject& go) {
    return go.GetComponent<T>();
}

/// Components of the object that implement I (any class), in component order.
template <typename I>
void ComponentsWith(const GameObject& go, std::vector<I*>& out) {
    out.clear();
    for (const auto& c : go.components()) {
        if (auto* i = dynamic_cast<I*>(c.get())) out.push_back(i);
    }
}

/// The same, keeping only behaviours that run (and components that are not behaviours).
template <typename I>
void RunningComponentsWith(const GameObject& go, std::vector<I*>& out) {
    out.clear();
    for (const auto& c : go.components()) {
        auto* i = dynamic_cast<I*>(c.get());
        if (!i) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.push_back(i);
    }
}

GameObject& Go(const Component& c);
const std::string& NameOf(const GameObject& go);
bool ActiveInHierarchy(const GameObject& go);
/// True when the component runs: enabled and on an active object.
bool Running(const Component& c);

RectTransform* RectOf(const GameObject& go);
RectTransform* RectOf(const Component& c);
GameObject& Go(const RectTransform& rt);
RectTransform* ParentRect(const RectTransform& rt);
int ChildCount(const RectTransform& rt);
/// Child `i` as a rect, or null when it is a plain transform.
RectTransform* ChildRect(const RectTransform& rt, int i);

/// The rect in its own space, origin at the pivot.
UiRect LocalRect(const RectTransform& rt);
/// The same from its parent's rect, for walks that go down the tree and know it.
UiRect RectIn(const RectTransform& rt, const UiRect& parentRect);
/// Maps the rect's space into its parent's, from the parent's rect.
Affine2 PlacementIn(const RectTransform& rt, const UiRect& parentRect);
/// Maps the rect's own space into its parent's (position, z rotation, scale).
Affine2 LocalToParent(const RectTransform& rt);

Vector2 AnchoredPosition(const RectTransform& rt);
void SetAnchoredPosition(RectTransform& rt, Vector2 p);
Vector2 AnchorMin(const RectTransform& rt);
Vector2 AnchorMax(const RectTransform& rt);
void SetAnchors(RectTransform& rt, Vector2 min, Vector2 max);
Vector2 SizeDelta(const RectTransform& rt);
void SetSizeDelta(RectTransform& rt, Vector2 s);
/// Sets a size along an axis (0 x, 1 y) the way a fitter does: anchors kept, the size made to match.
void SetSizeAlongAxis(RectTransform& rt, int axis, float size);
/// Places the rect `inset` from the parent's left (axis 0) or top (axis 1) edge with a size, as layouts do.
void SetInsetAndSize(RectTransform& rt, int axis, float inset, float size);
/// Stretches the rect over its parent along an axis (anchors 0 to 1, no size difference, centred).
void StretchAlongAxis(RectTransform& rt, int axis);

void SetActive(GameObject& go, bool active);
void Destroy(GameObject& go);

float DeltaTime();
float UnscaledDeltaTime();
Vector2 ScreenSize();

}  // namespace ui
}  // namespace engine
