/*
 * Gives the carrying body one Box2D circle, rebuilt through Refresh when the non-negative radius
 * changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (radius == radius_) return;
    radius_ = radius;
    Refresh();
}

void CircleCollider2D::BuildShapes(b2Body& body, b2FixtureDef& def, const ColliderFrame2D& frame) {
    b2CircleShape shape;
    shape.m_p.Set(frame.center.x, frame.center.y);
    // Radius 50 at scale (1, 2) and 100 units per metre becomes 50 * 2 / 100 = 1 m.
    shape.m_radius = std::max(radius_ * std::max(frame.scale.x, frame.scale.y) / frame.pixelsPerMeter, 1e-4f);
    def.shape = &shape;
    body.CreateFixture(&def);
}

}  // namespace engine
