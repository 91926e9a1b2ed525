/*
 * Turns a list of local points into separate Box2D edge fixtures, one for each neighbouring pair
 * that is long enough, and rebuilds them whenever the points are replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    Refresh();
}

void EdgeCollider2D::BuildShapes(b2Body& body, b2FixtureDef& def, const ColliderFrame2D& frame) {
    const float c = std::cos(frame.angle);
    const float s = std::sin(frame.angle);
    // Scales to metres, turns by the frame angle, then shifts to the centre. At 90 degrees, (50,
    // 0) with 100 units per metre becomes (0, 0.5) from the centre.
    auto place = [&](Vector2 p) {
        const float x = p.x * frame.scale.x / frame.pixelsPerMeter;
        const float y = p.y * frame.scale.y / frame.pixelsPerMeter;
        return b2Vec2(frame.center.x + c * x - s * y, frame.center.y + s * x + c * y);
    };
    // One two-sided segment per pair: a chain would refuse points closer than its weld distance.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const b2Vec2 a = place(points_[i - 1]);
        const b2Vec2 b = place(points_[i]);
        // Squared lengths avoid a root. With Box2D's default slop of 0.005 m and 100 units per
        // metre, points 0.3 units apart (0.003 m) give no segment, while the default pair, 1 unit
        // or 0.01 m apart, does.
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(a, b);
        def.shape = &shape;
        body.CreateFixture(&def);
    }
}

}  // namespace engine
