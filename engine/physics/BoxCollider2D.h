#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle centred on the offset, turned with the object.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(b2Body& body, b2FixtureDef& def, const ColliderFrame2D& frame) override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
