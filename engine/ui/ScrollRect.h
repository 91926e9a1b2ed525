#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A scroll view: drags move `content` inside `viewport`, with coasting and a rubber band at the edges.
/// The content is expected to be a child of the viewport (or of the scroll view when there is none).
class ScrollRect : public UiBehaviour,
                   public InitializeDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// Null uses the scroll view's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the rubber band takes to pull the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the coasting speed left after one second.
    float decelerationRate = 0.135f;
    /// Content units per unit of wheel movement.
    float scrollSensitivity = 1.0f;
    /// Raised with the normalised position whenever the content moves.
    UiEvent<Vector2> onValueChanged;

    /// Coasting speed in content units per second.
    Vector2 velocity;
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    /// 0 at the left or bottom edge, 1 at the right or top edge, per axis.
    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float GetVerticalNormalizedPosition() { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float GetHorizontalNormalizedPosition() { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float h);

    /// The viewport's rect (its own space).
    RectTransform* ViewRect() const;
    /// The content's bounds in the viewport's space.
    UiRect ContentBounds() const;

    void OnInitializeDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    void NotifyIfMoved();

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    UiRect lastBounds_;
    bool hasLastBounds_ = false;
};

}  // namespace engine
