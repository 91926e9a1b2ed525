#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

/// Where a collider's shapes sit on the body that carries them, in solver metres.
struct ColliderFrame2D {
    /// The collider's offset point relative to the body's origin, unrotated into the body's frame.
    Vector2 center;
    /// The collider's rotation relative to the body, in radians.
    float angle = 0.0f;
    /// The collider object's world scale.
    Vector2 scale{1.0f, 1.0f};
    /// World units per metre.
    float pixelsPerMeter = 100.0f;
};

/// Shape of a body. On an object (or under one) with a Rigidbody2D it shapes that body; without
/// one it is a static obstacle of its own. Sizes are in the object's local units.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    /// Mass per square world unit times the metre scale; 1 by default.
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    /// Restitution, 0 (no bounce) to 1.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    /// The body this collider shapes, or null when it stands alone.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_.Get(); }
    /// Rebuilds the shapes after a setting changed.
    void Refresh();

protected:
    Collider2D() = default;
    /// Adds this collider's fixtures to the body from `def` (density, friction... already set).
    virtual void BuildShapes(b2Body& body, b2FixtureDef& def, const ColliderFrame2D& frame) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Rigidbody2D;
    void AttachTo(b2Body* body, Rigidbody2D* rigidbody);
    void Detach();
    /// Forgets fixtures that went with their body.
    void Orphan();
    bool BodyAlive() const;

    Vector2 offset_;
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    bool isTrigger_ = false;
    bool wantsBody_ = false;
    std::weak_ptr<PhysicsWorld2D> world_;
    b2Body* body_ = nullptr;
    bool ownsBody_ = false;
    Ref<Rigidbody2D> rigidbody_;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
