#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

/// A transform that lays its object out as a rectangle inside its parent's rectangle.
/// Anchors are fractions of the parent rectangle; anchoredPosition is the pivot's offset from the
/// anchor reference point; sizeDelta is the size beyond the distance between the anchors.
/// Under a parent without a RectTransform the parent rectangle is an empty one at its origin.
class RectTransform : public Transform {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    Vector2 pivot() const { return pivot_; }
    /// Changes the pivot; the anchored position stays, so the rectangle moves around the pivot.
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    /// Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right one.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
    }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    /// The rectangle in this object's local space (the pivot at the origin).
    Rect rect() const;
    /// The parent's rectangle in the parent's local space.
    Rect parentRect() const;

    /// Sets the width or height that rect() reports, keeping the anchors.
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    /// The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    /// The pivot in the parent's space, from the anchors and the parent rectangle; z is kept as set.
    Vector3 localPosition() const override;
    /// Moves the anchored position so that the pivot lands on p.
    void SetLocalPosition(Vector3 p) override;

private:
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    float z_ = 0.0f;
};

}  // namespace engine
