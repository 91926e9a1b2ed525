/*
 * Turns a size in local units into one Box2D polygon on the carrying body, rebuilding it through
 * Refresh only when the clamped size really changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    if (size == size_) return;
    size_ = size;
    Refresh();
}

// SetAsBox takes half-extents in metres: a 200 x 100 size at scale 1 and 100 units per metre gives
// hx = 1 and hy = 0.5.
void BoxCollider2D::BuildShapes(b2Body& body, b2FixtureDef& def, const ColliderFrame2D& frame) {
    // The solver refuses degenerate polygons; keep a sliver.
    const float hx = std::max(size_.x * frame.scale.x * 0.5f / frame.pixelsPerMeter, 1e-3f);
    const float hy = std::max(size_.y * frame.scale.y * 0.5f / frame.pixelsPerMeter, 1e-3f);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, b2Vec2(frame.center.x, frame.center.y), frame.angle);
    def.shape = &shape;
    body.CreateFixture(&def);
}

}  // namespace engine
