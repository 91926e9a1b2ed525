/*
 * Computes a rectangle from its parent's rectangle, the anchors, the pivot and sizeDelta_. Nothing
 * is cached: rect() asks the parent each time, up the chain, so a parent's change shows at the
 * next call.
 */
#include "engine/core/RectTransform.h"

namespace engine {

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect p = parentRect();
    // With anchors at 0.25 and 0.75, a parent 200 wide and a sizeDelta_ of -20, the width is 100 -
    // 20 = 80; a pivot of 0.5 then puts the left edge at -40.
    const Vector2 size = Vector2::Scale(p.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
    const Vector2 lo = p.min() + Vector2::Scale(anchorMin_, p.size());
    const Vector2 hi = p.min() + Vector2::Scale(anchorMax_, p.size());
    // The pivot picks the point between the anchors; when they coincide it has no effect.
    return lo + Vector2::Scale(hi - lo, pivot_);
}

Vector3 RectTransform::localPosition() const {
    const Vector2 at = AnchorReference(parentRect()) + anchoredPosition_;
    return {at.x, at.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // Inverts localPosition(), so reading back gives p, up to rounding.
    anchoredPosition_ = p.xy() - AnchorReference(parentRect());
    z_ = p.z;
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    // Moving the pivot by its share keeps the opposite corner still: with size 100, pivot 0.5 and
    // delta 10, the size becomes 90, the position moves by 5, and offsetMax() stays at 50.
    anchoredPosition_ += Vector2::Scale(delta, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Vector2::Scale(delta, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    // Solves the size formula of rect() for sizeDelta_, so a later change of the parent's size
    // alters the result again unless the anchors coincide on that axis.
    const Vector2 p = parentRect().size();
    if (horizontal)
        sizeDelta_.x = size - p.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - p.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = TransformPoint({r.xMin(), r.yMin(), 0.0f});
    corners[1] = TransformPoint({r.xMin(), r.yMax(), 0.0f});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0.0f});
    corners[3] = TransformPoint({r.xMax(), r.yMin(), 0.0f});
}

}  // namespace engine
