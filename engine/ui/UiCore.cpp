#include "engine/ui/UiCore.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {

GameObject& Go(const Component& c) { return *c.gameObject(); }
const std::string& NameOf(const GameObject& go) { return go.name(); }
bool ActiveInHierarchy(const GameObject& go) { return go.activeInHierarchy(); }

bool Running(const Component& c) {
    if (const auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
    return c.gameObject() && c.gameObject()->activeInHierarchy();
}

RectTransform* RectOf(const GameObject& go) { return dynamic_cast<RectTransform*>(go.transform()); }
RectTransform* RectOf(const Component& c) { return c.gameObject() ? RectOf(*c.gameObject()) : nullptr; }
GameObject& Go(const RectTransform& rt) { return *rt.gameObject(); }
RectTransform* ParentRect(const RectTransform& rt) { return dynamic_cast<RectTransform*>(rt.parent()); }
int ChildCount(const RectTransform& rt) { return rt.childCount(); }
RectTransform* ChildRect(const RectTransform& rt, int i) { return dynamic_cast<RectTransform*>(rt.GetChild(i)); }

UiRect LocalRect(const RectTransform& rt) {
    const Rect r = rt.rect();
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

Affine2 LocalToParent(const RectTransform& rt) {
    const Vector3 p = rt.localPosition();
    const Vector3 s = rt.localScale();
    return Affine2::TRS({p.x, p.y}, rt.localEulerAngles().z, {s.x, s.y});
}

Vector2 AnchoredPosition(const RectTransform& rt) { return rt.anchoredPosition(); }
void SetAnchoredPosition(RectTransform& rt, Vector2 p) { rt.SetAnchoredPosition(p); }
Vector2 AnchorMin(const RectTransform& rt) { return rt.anchorMin(); }
Vector2 AnchorMax(const RectTransform& rt) { return rt.anchorMax(); }

void SetAnchors(RectTransform& rt, Vector2 min, Vector2 max) {
    rt.SetAnchorMin(min);
    rt.SetAnchorMax(max);
}

Vector2 SizeDelta(const RectTransform& rt) { return rt.sizeDelta(); }
void SetSizeDelta(RectTransform& rt, Vector2 s) { rt.SetSizeDelta(s); }
void SetSizeAlongAxis(RectTransform& rt, int axis, float size) { rt.SetSizeWithCurrentAnchors(axis == 0, size); }

void SetInsetAndSize(RectTransform& rt, int axis, float inset, float size) {
    Vector2 mn = rt.anchorMin();
    Vector2 mx = rt.anchorMax();
    Vector2 sd = rt.sizeDelta();
    Vector2 pos = rt.anchoredPosition();
    const Vector2 pivot = rt.pivot();
    if (axis == 0) {
        mn.x = mx.x = 0.0f;
        sd.x = size;
        pos.x = inset + size * pivot.x;
    } else {
        mn.y = mx.y = 1.0f;
        sd.y = size;
        pos.y = -(inset + size * (1.0f - pivot.y));
    }
    rt.SetAnchorMin(mn);
    rt.SetAnchorMax(mx);
    rt.SetSizeDelta(sd);
    rt.SetAnchoredPosition(pos);
}

void StretchAlongAxis(RectTransform& rt, int axis) {
    Vector2 mn = rt.anchorMin();
    Vector2 mx = rt.anchorMax();
    Vector2 sd = rt.sizeDelta();
    Vector2 pos = rt.anchoredPosition();
    (axis == 0 ? mn.x : mn.y) = 0.0f;
    (axis == 0 ? mx.x : mx.y) = 1.0f;
    (axis == 0 ? sd.x : sd.y) = 0.0f;
    (axis == 0 ? pos.x : pos.y) = 0.0f;
    rt.SetAnchorMin(mn);
    rt.SetAnchorMax(mx);
    rt.SetSizeDelta(sd);
    rt.SetAnchoredPosition(pos);
}

void SetActive(GameObject& go, bool active) { go.SetActive(active); }
void Destroy(GameObject& go) { engine::Destroy(&go); }

float DeltaTime() { return Time::deltaTime(); }
float UnscaledDeltaTime() { return Time::unscaledDeltaTime(); }
Vector2 ScreenSize() { return UiScreen::Size(); }

}  // namespace engine::ui
