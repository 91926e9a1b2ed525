#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsBody2D.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// A body of the context's physics world that moves its object. Colliders on the object and on
/// children without a body of their own give it shape and mass. Units are world units (and degrees).
class Rigidbody2D final : public Behaviour, public PhysicsBody2D {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Mass from the colliders' density unless set.
    float mass() const;
    /// Overrides the mass (values at or below 0 go back to the colliders' density).
    void SetMass(float mass);
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// True when the solver has put the body to rest.
    bool IsSleeping() const;

    /// The solver's body, or null before Awake and after its world is gone.
    b2Body* body() const;
    /// Attaches a collider created after the body (colliders call it).
    void AttachCollider(Collider2D& collider);
    /// Re-applies a mass set by hand after the shapes changed.
    void RefreshMass();

    void PushTransform() override;
    void PullTransform() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::weak_ptr<PhysicsWorld2D> world_;
    b2Body* body_ = nullptr;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    Vector2 pendingVelocity_;
    float pendingAngular_ = 0.0f;
    float mass_ = 0.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    bool freezeRotation_ = false;
    Vector3 lastPosition_;
    float lastAngle_ = 0.0f;
};

}  // namespace engine
