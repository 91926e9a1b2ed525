/*
 * Links an object's transform to a Box2D body in both directions. Settings are stored in fields,
 * so they can be given before the body exists; Awake builds the body from them, disabled, and
 * takes over the colliders waiting for it, then OnEnable switches it on. Each frame the physics
 * driver calls PushTransform before stepping and PullTransform after it. The last synchronised
 * pose, shared by these two, tells a move made by code from one made by the solver. Every solver
 * access goes through body(), which gives null once the world is gone.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

b2BodyType ToSolver(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

float ZAngle(const Transform& t) { return t.eulerAngles().z; }

// Angles compared on the circle, so 359.9 and 0 are close.
bool SameAngle(float a, float b) {
    // The shorter way round the circle is compared: 370 and 10 give 0, and 359.9995 and 0 give
    // about 0.0005, inside the 0.001 degree tolerance.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d) < 1e-3f;
}

}  // namespace

// The solver body is not released here but in OnDestroy.
Rigidbody2D::~Rigidbody2D() = default;

// The world frees its bodies when it goes, leaving body_ dangling, so the handle is checked before
// the pointer is handed out.
b2Body* Rigidbody2D::body() const { return world_.expired() ? nullptr : body_; }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (b2Body* b = body()) {
        b->SetType(ToSolver(type));
        // Box2D recomputes mass from density on a type change, which would drop a mass set by
        // hand.
        RefreshMass();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = body()) {
        b->SetGravityScale(scale);
        // A sleeping body is not integrated, so it would ignore the new scale until something else
        // woke it.
        b->SetAwake(true);
    }
}

// Before the body exists this answers with the velocity that Awake will start it with.
Vector2 Rigidbody2D::velocity() const {
    b2Body* b = body();
    if (!b) return pendingVelocity_;
    auto world = world_.lock();
    const b2Vec2 v = b->GetLinearVelocity();
    return {world->ToUnits(v.x), world->ToUnits(v.y)};
}

// The value is stored even without a body, for Awake to use. A static body does not move, so its
// solver velocity is left alone.
void Rigidbody2D::SetVelocity(Vector2 velocity) {
    pendingVelocity_ = velocity;
    b2Body* b = body();
    if (!b || type_ == RigidbodyType2D::Static) return;
    auto world = world_.lock();
    b->SetLinearVelocity(b2Vec2(world->ToMeters(velocity.x), world->ToMeters(velocity.y)));
    b->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    b2Body* b = body();
    return b ? b->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngular_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngular_ = degreesPerSecond;
    b2Body* b = body();
    if (!b || type_ == RigidbodyType2D::Static) return;
    b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    b->SetAwake(true);
}

// Without a body this is the override alone, 0 if none was set; afterwards it is the solver's
// figure, which is 0 for static and kinematic bodies.
float Rigidbody2D::mass() const {
    b2Body* b = body();
    if (!b) return mass_;
    return b->GetMass();
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, 0.0f);
    RefreshMass();
}

// Has to run after every change of shapes or type. The reset derives mass, centre and inertia from
// density, which also undoes an earlier override; the override then scales inertia with mass.
// Shapes giving mass 2 and inertia 0.5 with mass_ = 6 have ratio 3 and end with inertia 1.5.
void Rigidbody2D::RefreshMass() {
    b2Body* b = body();
    if (!b) return;
    b->ResetMassData();
    if (mass_ <= 0.0f || type_ != RigidbodyType2D::Dynamic) return;
    b2MassData data;
    b->GetMassData(&data);
    // Without shapes of any mass there is nothing to divide by, so the inertia is left as it is.
    const float ratio = data.mass > 0.0f ? mass_ / data.mass : 1.0f;
    data.I *= ratio;
    data.mass = mass_;
    b->SetMassData(&data);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    linearDamping_ = std::max(damping, 0.0f);
    if (b2Body* b = body()) b->SetLinearDamping(linearDamping_);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    angularDamping_ = std::max(damping, 0.0f);
    if (b2Body* b = body()) b->SetAngularDamping(angularDamping_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (b2Body* b = body()) b->SetFixedRotation(freeze);
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* b = body();
    return b && !b->IsAwake();
}

void Rigidbody2D::Awake() {
    PhysicsWorld2D& world = Physics2D::World();
    world_ = Physics2D::WorldHandle();
    Transform* t = transform();
    // Recording the starting pose keeps the first PushTransform from seeing a move that never
    // happened.
    lastPosition_ = t->position();
    lastAngle_ = ZAngle(*t);

    b2BodyDef def;
    def.type = ToSolver(type_);
    def.position.Set(world.ToMeters(lastPosition_.x), world.ToMeters(lastPosition_.y));
    def.angle = lastAngle_ * Mathf::Deg2Rad;
    def.linearVelocity.Set(world.ToMeters(pendingVelocity_.x), world.ToMeters(pendingVelocity_.y));
    def.angularVelocity = pendingAngular_ * Mathf::Deg2Rad;
    def.gravityScale = gravityScale_;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.fixedRotation = freezeRotation_;
    def.enabled = false;  // OnEnable switches it on
    // The cast to PhysicsBody2D matters: with two base classes that part may have another address
    // than this, and the driver casts the stored number straight back to PhysicsBody2D.
    def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<PhysicsBody2D*>(this));
    body_ = world.Solver().CreateBody(&def);

    for (Collider2D* c : GetComponentsInChildren<Collider2D>(true)) {
        // Skips colliders that are not enabled and those whose parent lookup finds a different
        // Rigidbody2D, such as a nested one.
        if (!c->wantsBody_ || c->GetComponentInParent<Rigidbody2D>() != this) continue;
        // Already on a Rigidbody2D's body; attaching again would double its fixtures.
        if (c->body_ && !c->ownsBody_) continue;
        c->Detach();  // a collider that stood alone until now moves onto this body
        c->AttachTo(body_, this);
    }
    // Covers a body that got no colliders, for which no AttachTo has applied the mass.
    RefreshMass();
}

// The collider must be detached beforehand, as AttachTo requires. Before Awake this does nothing,
// and Awake's scan finds enabled colliders itself.
void Rigidbody2D::AttachCollider(Collider2D& collider) {
    if (b2Body* b = body()) collider.AttachTo(b, this);
}

// The pose is pushed first so that the body rejoins the simulation where the object is now. The
// driver's loop skips static bodies, so this is where they take up a move.
void Rigidbody2D::OnEnable() {
    if (b2Body* b = body()) {
        PushTransform();
        b->SetEnabled(true);
    }
}

// Disabling takes the body out of the simulation but keeps its fixtures, so colliders stay
// attached.
void Rigidbody2D::OnDisable() {
    if (b2Body* b = body()) b->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    b2Body* b = body();
    // Colliders must forget their fixtures before DestroyBody frees them. This also runs when the
    // world is already gone, since the pointers are only compared.
    for (Collider2D* c : GetComponentsInChildren<Collider2D>(true)) {
        if (c->body_ == body_ && !c->ownsBody_) c->Orphan();
    }
    if (b) b->GetWorld()->DestroyBody(b);
    body_ = nullptr;
}

void Rigidbody2D::PushTransform() {
    b2Body* b = body();
    if (!b) return;
    Transform* t = transform();
    const Vector3 p = t->position();
    const float angle = ZAngle(*t);
    if (std::fabs(p.x - lastPosition_.x) < 1e-3f && std::fabs(p.y - lastPosition_.y) < 1e-3f &&
        SameAngle(angle, lastAngle_))
        return;
    auto world = world_.lock();
    b->SetTransform(b2Vec2(world->ToMeters(p.x), world->ToMeters(p.y)), angle * Mathf::Deg2Rad);
    b->SetAwake(true);
    lastPosition_ = p;
    lastAngle_ = angle;
}

// A disabled body is skipped, leaving its object free to be moved by code. Only x and y are taken
// from the solver; z keeps the transform's value.
void Rigidbody2D::PullTransform() {
    b2Body* b = body();
    if (!b || !b->IsEnabled()) return;
    auto world = world_.lock();
    Transform* t = transform();
    const b2Vec2 pos = b->GetPosition();
    Vector3 p = t->position();
    p.x = world->ToUnits(pos.x);
    p.y = world->ToUnits(pos.y);
    t->SetPosition(p);
    const float angle = b->GetAngle() * Mathf::Rad2Deg;
    // Writing the angle clears any tilt about x and y. With rotation frozen and the angle
    // unchanged, the transform's rotation is therefore left untouched.
    if (!freezeRotation_ || !SameAngle(angle, lastAngle_)) t->SetRotation(Quaternion::Euler(0.0f, 0.0f, angle));
    // Read back what the transform holds, so rounding in it is not taken for a move by code.
    lastPosition_ = t->position();
    lastAngle_ = ZAngle(*t);
}

}  // namespace engine
