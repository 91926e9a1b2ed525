#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A disc; the radius is scaled by the larger of the object's world scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(b2Body& body, b2FixtureDef& def, const ColliderFrame2D& frame) override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
