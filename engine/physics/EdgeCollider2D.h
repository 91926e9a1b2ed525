#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

/// An open chain of line segments through points in the object's local space (offset added).
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    /// Fewer than two points make no shape.
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(b2Body& body, b2FixtureDef& def, const ColliderFrame2D& frame) override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
