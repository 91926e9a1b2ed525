/*
 * Keeps a component's fixtures in step with its settings and with the body that carries them.
 * Enabling attaches the collider either to a Rigidbody2D's body or to a static body it creates and
 * owns; a changed setting destroys the fixtures and attaches again. AttachTo prepares the frame
 * and fixture definition, and the subclass adds its shapes through BuildShapes. Solver pointers
 * are raw, so BodyAlive has to be asked before they are used after any gap.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Makes no solver call: fixtures and an owned body are released in OnDestroy.
Collider2D::~Collider2D() = default;

// An equal value returns early because a rebuild destroys the fixtures and, with them, their
// current contacts. The other setters follow the same pattern.
void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    Refresh();
}
void Collider2D::SetDensity(float density) {
    if (density == density_) return;
    density_ = density;
    Refresh();
}
void Collider2D::SetFriction(float friction) {
    if (friction == friction_) return;
    friction_ = friction;
    Refresh();
}
void Collider2D::SetBounciness(float bounciness) {
    if (bounciness == bounciness_) return;
    bounciness_ = bounciness;
    Refresh();
}
void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Refresh();
}

// For a shared body the pointer is only compared, not followed: the Rigidbody2D must still exist
// and still report this same body. An owned body lives as long as its world.
bool Collider2D::BodyAlive() const {
    if (!body_ || world_.expired()) return false;
    if (ownsBody_) return true;
    Rigidbody2D* rb = rigidbody_.Get();
    return rb && rb->body() == body_;
}

void Collider2D::Refresh() {
    // Not attached yet: the stored settings are read at the next AttachTo.
    if (!body_) return;
    b2Body* body = body_;
    Rigidbody2D* rb = rigidbody_.Get();
    const bool own = ownsBody_;
    if (!BodyAlive()) {
        Orphan();
        return;
    }
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
    if (own) {
        // An owned body is remade, not reused, because its position comes from the offset and
        // transform read in AttachTo.
        body->GetWorld()->DestroyBody(body);
        body_ = nullptr;
        ownsBody_ = false;
        AttachTo(nullptr, nullptr);
    } else {
        AttachTo(body, rb);
    }
}

// The collider must hold no body or fixtures on entry: body_ is overwritten and fixtures_ appended
// to without releasing anything. A null body asks for a static one of its own.
void Collider2D::AttachTo(b2Body* body, Rigidbody2D* rigidbody) {
    PhysicsWorld2D& world = Physics2D::World();
    world_ = Physics2D::WorldHandle();
    Transform* t = transform();
    const Vector3 worldPoint = t->TransformPoint(Vector3(offset_.x, offset_.y, 0.0f));
    if (!body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(world.ToMeters(worldPoint.x), world.ToMeters(worldPoint.y));
        def.angle = t->eulerAngles().z * Mathf::Deg2Rad;
        body = world.Solver().CreateBody(&def);
        ownsBody_ = true;
    }
    body_ = body;
    rigidbody_ = rigidbody;

    ColliderFrame2D frame;
    frame.pixelsPerMeter = world.settings().pixelsPerMeter;
    const Vector3 s = t->lossyScale();
    // Mirrored scales count by magnitude, (-2, 1) as (2, 1), so half-extents and radii stay
    // positive.
    frame.scale = {std::fabs(s.x), std::fabs(s.y)};
    const float bodyAngle = body->GetAngle();
    const float myAngle = t->eulerAngles().z * Mathf::Deg2Rad;
    // Zero for an owned body, which was created with this same angle; its local centre is likewise
    // the origin.
    frame.angle = myAngle - bodyAngle;
    const b2Vec2 rel = body->GetLocalPoint(b2Vec2(world.ToMeters(worldPoint.x), world.ToMeters(worldPoint.y)));
    frame.center = {rel.x, rel.y};

    b2FixtureDef def;
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Remembering the old head lets the loop below collect just the new fixtures, whether
    // BuildShapes adds none, one or several.
    b2Fixture* previous = body->GetFixtureList();
    BuildShapes(*body, def, frame);
    // New fixtures are put at the head of the body's list.
    for (b2Fixture* f = body->GetFixtureList(); f && f != previous; f = f->GetNext()) fixtures_.push_back(f);
    // Adding fixtures makes Box2D derive the mass from density again, so a mass set by hand has to
    // be re-applied last.
    if (rigidbody) rigidbody->RefreshMass();
}

// Harmless when repeated, as when OnDestroy follows OnDisable: with body_ null only Orphan runs.
// Fixtures go before RefreshMass so that the mass counts the remaining shapes only.
void Collider2D::Detach() {
    if (BodyAlive()) {
        for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
        if (ownsBody_) body_->GetWorld()->DestroyBody(body_);
        else if (Rigidbody2D* rb = rigidbody_.Get()) rb->RefreshMass();
    }
    Orphan();
}

void Collider2D::Orphan() {
    fixtures_.clear();
    body_ = nullptr;
    ownsBody_ = false;
    rigidbody_.Reset();
}

void Collider2D::OnEnable() {
    // Set before the early return below, since Rigidbody2D::Awake adopts only colliders that carry
    // this flag.
    wantsBody_ = true;
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    if (rb && !rb->body()) return;  // the body attaches this collider when it is made
    AttachTo(rb ? rb->body() : nullptr, rb);
}

void Collider2D::OnDisable() {
    wantsBody_ = false;
    Detach();
}

void Collider2D::OnDestroy() {
    wantsBody_ = false;
    Detach();
}

}  // namespace engine
