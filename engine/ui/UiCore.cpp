/*
 * Gives widgets their access to objects, rects, time and screen size, and caches which toolkit
 * components each object carries. PartsOf keeps one entry per object slot in the current
 * UiContext, and the parent, child and owner rect lookups go through it, so tree walks skip the
 * dynamic casts while component lists stay the same. Rect arithmetic comes in two forms: RectIn
 * and PlacementIn derive it from a parent rect the caller passes down, while LocalRect and
 * LocalToParent ask the transform itself.
 */
#include "engine/ui/UiCore.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiContext.h"

namespace engine::ui {

namespace {

// Identifies the component list without visiting every component: components are only appended (the
// transform is replaced in place), so the count, the last one and the transform tell a changed list.
std::uint64_t KeyOf(const GameObject& go) {
    const auto& list = go.components();
    std::uint64_t h = 1469598103934665603ull ^ go.GetInstanceID();
    h = (h ^ list.size()) * 1099511628211ull;
    if (!list.empty()) h = (h ^ list.back()->GetInstanceID()) * 1099511628211ull;
    if (const Transform* t = go.transform()) h = (h ^ t->GetInstanceID()) * 1099511628211ull;
    return h | 1;  // never 0, the key of an empty entry
}

// The first match in component order wins, and a filled slot costs no further cast. A component is
// offered to every slot, so one that derives from several of these types fills several of them.
template <typename T>
void Take(Component* c, T*& slot) {
    if (!slot) slot = dynamic_cast<T*>(c);
}

}  // namespace

// The slot number finds the entry; instance and key then prove that it still describes this
// object. Both checks matter, because another object in the same slot would otherwise get the
// earlier object's pointers.
UiParts PartsOf(const GameObject& go) {
    UiContext& ctx = UiContext::Current();
    const std::size_t slot = go.objectId().index;
    // Half as much again is added as spare room, so slot 100 grows the table to 151 entries and
    // the next 50 slots need no resize.
    if (slot >= ctx.parts.size()) ctx.parts.resize(slot + 1 + slot / 2);
    UiParts& p = ctx.parts[slot];
    const std::uint64_t key = KeyOf(go);
    if (p.key == key && p.instance == go.GetInstanceID()) return p;
    // Clearing first is required: Take skips slots that are not null, so old pointers would
    // survive a rebuild.
    p = UiParts{};
    p.instance = go.GetInstanceID();
    p.key = key;
    // Stays null for a plain transform, which is how callers tell objects without a rect.
    p.rect = dynamic_cast<RectTransform*>(go.transform());
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        if (c == go.transform()) continue;
        Take(c, p.graphic);
        Take(c, p.group);
        Take(c, p.mask);
        Take(c, p.layout);
        Take(c, p.element);
        Take(c, p.fitter);
        Take(c, p.canvas);
    }
    return p;
}

bool EnabledFlag(const Behaviour* b) { return b && b->enabled(); }

// The component must be attached to an object, as the pointer is followed unchecked; RectOf below
// does check it.
GameObject& Go(const Component& c) { return *c.gameObject(); }
const std::string& NameOf(const GameObject& go) { return go.name(); }
bool ActiveInHierarchy(const GameObject& go) { return go.activeInHierarchy(); }

// A component that is not a behaviour has no enabled flag, so only its object's active state
// counts, and a detached one does not run.
bool Running(const Component& c) {
    if (const auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
    return c.gameObject() && c.gameObject()->activeInHierarchy();
}

RectTransform* RectOf(const GameObject& go) { return PartsOf(go).rect; }
RectTransform* RectOf(const Component& c) { return c.gameObject() ? RectOf(*c.gameObject()) : nullptr; }
GameObject& Go(const RectTransform& rt) { return *rt.gameObject(); }

// Null both for a root and for a parent with a plain transform.
RectTransform* ParentRect(const RectTransform& rt) {
    Transform* p = rt.parent();
    return p ? PartsOf(*p->gameObject()).rect : nullptr;
}

int ChildCount(const RectTransform& rt) { return rt.childCount(); }

RectTransform* ChildRect(const RectTransform& rt, int i) {
    Transform* c = rt.GetChild(i);
    return c ? PartsOf(*c->gameObject()).rect : nullptr;
}

// The same arithmetic as the rect's own, from a parent rect the caller already has.
UiRect RectIn(const RectTransform& rt, const UiRect& parent) {
    const Vector2 amin = rt.anchorMin();
    const Vector2 amax = rt.anchorMax();
    const Vector2 sd = rt.sizeDelta();
    const Vector2 pivot = rt.pivot();
    // The size is the anchors' share of the parent plus the size delta. With a parent 400 wide,
    // anchors 0.25 and 0.75 and a delta of -20, the width is 400 * 0.5 - 20 = 180; a pivot of 0.5
    // then puts the left edge at -90.
    const float w = parent.Width() * (amax.x - amin.x) + sd.x;
    const float h = parent.Height() * (amax.y - amin.y) + sd.y;
    return UiRect::FromPosSize(-pivot.x * w, -pivot.y * h, w, h);
}

// Finds where the pivot lands: the pivot's fraction of the way between the two anchor points, plus
// the anchored position. For a parent spanning -200 to 200, anchors 0 and 1, pivot 0.5 and an
// anchored x of 10, that is -200 + 400 * 0.5 + 10 = 10.
Affine2 PlacementIn(const RectTransform& rt, const UiRect& parent) {
    const Vector2 amin = rt.anchorMin();
    const Vector2 amax = rt.anchorMax();
    const Vector2 pivot = rt.pivot();
    const float loX = parent.xMin + amin.x * parent.Width();
    const float loY = parent.yMin + amin.y * parent.Height();
    const float hiX = parent.xMin + amax.x * parent.Width();
    const float hiY = parent.yMin + amax.y * parent.Height();
    const Vector2 ap = rt.anchoredPosition();
    const Vector2 at{loX + (hiX - loX) * pivot.x + ap.x, loY + (hiY - loY) * pivot.y + ap.y};
    const Vector3 s = rt.localScale();
    const Quaternion q = rt.localRotation();
    // An unrotated rect skips the Euler conversion and gets exactly zero degrees.
    const float degrees = q == Quaternion::identity() ? 0.0f : q.eulerAngles().z;
    return Affine2::TRS(at, degrees, {s.x, s.y});
}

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

// Pins both anchors of one axis to the parent's left or top edge, then positions the pivot from
// there. The other axis is written back with the values just read, so it keeps its layout.
void SetInsetAndSize(RectTransform& rt, int axis, float inset, float size) {
    Vector2 mn = rt.anchorMin();
    Vector2 mx = rt.anchorMax();
    Vector2 sd = rt.sizeDelta();
    Vector2 pos = rt.anchoredPosition();
    const Vector2 pivot = rt.pivot();
    if (axis == 0) {
        mn.x = mx.x = 0.0f;
        sd.x = size;
        // The pivot lies its own share of the size past the inset: inset 10, size 100 and pivot
        // 0.5 give 60.
        pos.x = inset + size * pivot.x;
    } else {
        mn.y = mx.y = 1.0f;
        sd.y = size;
        // Y points up, so moving down from the top edge is negative, and the distance from the
        // rect's top to its pivot is 1 - pivot.y of the size. Inset 10, size 40 and pivot 0.5 give
        // -30.
        pos.y = -(inset + size * (1.0f - pivot.y));
    }
    rt.SetAnchorMin(mn);
    rt.SetAnchorMax(mx);
    rt.SetSizeDelta(sd);
    rt.SetAnchoredPosition(pos);
}

// With a zero size delta the rect is as long as its parent, and a zero anchored position makes it
// cover the parent exactly whatever the pivot is.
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
Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace engine::ui
