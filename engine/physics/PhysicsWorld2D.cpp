/*
 * Wraps a Box2D world so that uneven frame times become equal solver steps, with unspent time kept
 * in an accumulator. Lengths cross the boundary through ToMeters and ToUnits.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

PhysicsWorld2D::PhysicsWorld2D(const PhysicsSettings2D& settings) : settings_(settings) {
    // Lower bounds keep unit conversion from dividing by zero and let Advance make progress. They
    // come before SetGravity, which already converts: -981 / 100 = -9.81.
    settings_.pixelsPerMeter = std::max(settings_.pixelsPerMeter, 1e-3f);
    settings_.fixedTimeStep = std::max(settings_.fixedTimeStep, 1e-4f);
    settings_.maxStepsPerFrame = std::max(settings_.maxStepsPerFrame, 1);
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    SetGravity(settings_.gravity);
}

// Defined here because unique_ptr needs the complete b2World to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(b2Vec2(ToMeters(gravity.x), ToMeters(gravity.y)));
}

int PhysicsWorld2D::bodyCount() const { return world_->GetBodyCount(); }

int PhysicsWorld2D::Advance(float seconds) {
    if (seconds > 0.0f) accumulator_ += seconds;
    int steps = 0;
    while (accumulator_ >= settings_.fixedTimeStep && steps < settings_.maxStepsPerFrame) {
        world_->Step(settings_.fixedTimeStep, settings_.velocityIterations, settings_.positionIterations);
        accumulator_ -= settings_.fixedTimeStep;
        ++steps;
    }
    if (steps == settings_.maxStepsPerFrame) accumulator_ = std::min(accumulator_, settings_.fixedTimeStep);
    return steps;
}

}  // namespace engine
