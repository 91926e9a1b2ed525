/*
 * Moves a content rect inside a viewport in answer to drags, wheel input and normalised positions
 * set by code. The pointer handlers write the content's anchored position directly, while
 * LateUpdate adds what happens between events: coasting, the elastic pull and the speed measured
 * during a drag. Both rely on Offset for the correction that brings the content back to the
 * viewport's edges. OnBeginDrag must succeed before OnDrag has any effect, because it records the
 * start points and sets `dragging_`. Listeners are told through NotifyIfMoved, at the end of
 * LateUpdate or straight after a normalised position is set.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollMath.h"

namespace engine {
namespace {

float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::ViewRect() const { return viewport ? viewport.Get() : GetRectTransform(); }

// Goes from content space to the screen and back into the view's space, so scale between the two
// is counted. The result is an empty rect when either is missing or the view can't be inverted.
UiRect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    if (!content || !view) return {};
    Affine2 inv;
    if (!Canvas::RectToScreen(*view).Invert(inv)) return {};
    return (inv * Canvas::RectToScreen(*content)).ApplyBounds(ui::LocalRect(*content));
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 off;
    if (movementType == MovementType::Unrestricted || !content || !ViewRect()) return off;
    const UiRect view = ui::LocalRect(*ViewRect());
    UiRect b = ContentBounds();
    b.xMin += delta.x;
    b.xMax += delta.x;
    b.yMin += delta.y;
    b.yMax += delta.y;
    if (horizontal) {
        // Content narrower than the view keeps to the left edge.
        if (b.Width() <= view.Width() || b.xMin > view.xMin) off.x = view.xMin - b.xMin;
        else if (b.xMax < view.xMax) off.x = view.xMax - b.xMax;
    }
    if (vertical) {
        // Content shorter than the view keeps to the top edge.
        if (b.Height() <= view.Height() || b.yMax < view.yMax) off.y = view.yMax - b.yMax;
        else if (b.yMin > view.yMin) off.y = view.yMin - b.yMin;
    }
    return off;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    if (!content) return;
    const Vector2 cur = ui::AnchoredPosition(*content);
    // A locked axis keeps its present coordinate, whatever the caller worked out.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    ui::SetAnchoredPosition(*content, p);
}

void ScrollRect::NotifyIfMoved() {
    const UiRect b = ContentBounds();
    // Comparing bounds rather than position means a resized content also raises the event.
    if (hasLastBounds_ && b == lastBounds_) return;
    // Stored before the event is raised, so a listener that sets the position again is compared
    // with the new bounds and the calls don't recurse endlessly.
    lastBounds_ = b;
    hasLastBounds_ = true;
    onValueChanged.Invoke(GetNormalizedPosition());
}

Vector2 ScrollRect::GetNormalizedPosition() {
    if (!content || !ViewRect()) return {};
    const UiRect view = ui::LocalRect(*ViewRect());
    const UiRect b = ContentBounds();
    auto along = [](float viewMin, float viewSize, float bMin, float bSize) {
        // Content that fits has no range to divide by, so the result is one end or the other.
        if (bSize <= viewSize) return viewMin > bMin ? 1.0f : 0.0f;
        // With a view from 0 to 100, content 300 long starting at -50 gives 50 / 200 = 0.25.
        return (viewMin - bMin) / (bSize - viewSize);
    };
    return {along(view.xMin, view.Width(), b.xMin, b.Width()), along(view.yMin, view.Height(), b.yMin, b.Height())};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    if (!content || !ViewRect()) return;
    const UiRect view = ui::LocalRect(*ViewRect());
    const UiRect b = ContentBounds();
    Vector2 pos = ui::AnchoredPosition(*content);
    // Shifts by the gap between the wanted and the present left edge. `p` isn't clamped here;
    // LateUpdate corrects an overshoot unless movement is unrestricted.
    if (horizontal) pos.x += (view.xMin - p.x * (b.Width() - view.Width())) - b.xMin;
    if (vertical) pos.y += (view.yMin - p.y * (b.Height() - view.Height())) - b.yMin;
    SetContentPosition(pos);
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({GetNormalizedPosition().x, v}); }
void ScrollRect::SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, GetNormalizedPosition().y}); }

// Stops coasting so the content doesn't slide on before the drag begins.
void ScrollRect::OnInitializeDrag(PointerEvent&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left || !IsRunning() || !content) return;
    // The pointer is measured in the parent's space, which stays put while the content moves; the
    // content's own space would shift under the pointer.
    RectTransform* space = ui::ParentRect(*content);
    // From the press point, so the content stays under the finger once the drag threshold is passed.
    if (!space || !ScreenPointToLocalPointInRectangle(*space, e.pressPosition, e.camera, pointerStart_)) return;
    contentStart_ = ui::AnchoredPosition(*content);
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& e) {
    if (!dragging_ || !IsRunning() || !content) return;
    RectTransform* space = ui::ParentRect(*content);
    Vector2 local;
    if (!space || !ScreenPointToLocalPointInRectangle(*space, e.position, e.camera, local)) return;
    // Worked out from the start points, not added up per event, so the content meets the pointer
    // again after being held at an edge.
    Vector2 pos = contentStart_ + (local - pointerStart_);
    const Vector2 cur = ui::AnchoredPosition(*content);
    if (!horizontal) pos.x = cur.x;
    if (!vertical) pos.y = cur.y;
    const Vector2 off = Offset(pos - cur);
    pos = pos + off;
    // `pos` is now at the edge, and elastic movement gives back part of the overshoot. Dragged 100
    // too far right in a view 100 wide, off.x is -100 and the content shows about 35.5 past the
    // edge.
    if (movementType == MovementType::Elastic) {
        const UiRect view = ui::LocalRect(*ViewRect());
        if (off.x != 0) pos.x -= RubberBandOffset(off.x, view.Width());
        if (off.y != 0) pos.y -= RubberBandOffset(off.y, view.Height());
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEvent& e) {
    if (!IsRunning() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel up shows what is above
    if (vertical && !horizontal) {
        // With one scroll axis, the stronger wheel component drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 pos = ui::AnchoredPosition(*content) + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) pos = pos + Offset(pos - ui::AnchoredPosition(*content));
    SetContentPosition(pos);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
    // Keeps the first frame after enabling from measuring speed against an old position.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content || !ViewRect()) return;
    const float dt = ui::UnscaledDeltaTime();
    const Vector2 cur = ui::AnchoredPosition(*content);
    // A zero time step would divide by zero in the speed measurement below.
    if (dt > 0) {
        const Vector2 off = Offset({});
        if (!dragging_ && (off.x != 0 || off.y != 0 || velocity.x != 0 || velocity.y != 0)) {
            Vector2 pos = cur;
            for (int a = 0; a < 2; ++a) {
                // An axis past its edge is pulled to that edge, starting from its coasting speed;
                // an axis within range coasts instead.
                if (movementType == MovementType::Elastic && Axis(off, a) != 0) {
                    float speed = Axis(velocity, a);
                    Axis(pos, a) = SmoothDamp(Axis(cur, a), Axis(cur, a) + Axis(off, a), speed, elasticity, dt);
                    Axis(velocity, a) = std::fabs(speed) < 1.0f ? 0.0f : speed;
                } else if (inertia) {
                    Axis(velocity, a) = Decelerate(Axis(velocity, a), decelerationRate, dt);
                    Axis(pos, a) += Axis(velocity, a) * dt;
                } else {
                    Axis(velocity, a) = 0;
                }
            }
            if (!horizontal) velocity.x = 0;
            if (!vertical) velocity.y = 0;
            if (movementType == MovementType::Clamped) pos = pos + Offset(pos - cur);
            SetContentPosition(pos);
        }
        if (dragging_ && inertia && hasPrev_) {
            const Vector2 now = ui::AnchoredPosition(*content);
            const Vector2 measured = (now - prevPosition_) * (1.0f / dt);
            // Blends the measured speed in gradually to smooth uneven frames: 0.02 s takes a fifth
            // of the difference, 0.1 s or more takes all. The speed left at release starts the
            // coasting.
            const float k = std::fmin(1.0f, dt * 10.0f);
            velocity = velocity + (measured - velocity) * k;
        }
    }
    // Read after the moves above, so the next measurement covers only later movement.
    prevPosition_ = ui::AnchoredPosition(*content);
    hasPrev_ = true;
    NotifyIfMoved();
}

}  // namespace engine
