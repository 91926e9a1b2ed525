#pragma once

#include <memory>

#include "engine/core/Math.h"

class b2World;

namespace engine {

/// Settings of a 2D physics world. Positions, sizes and velocities are in world units (UI pixels);
/// the world divides them by `pixelsPerMeter` so bodies are sized as the solver expects.
struct PhysicsSettings2D {
    /// World units per second squared.
    Vector2 gravity{0.0f, -981.0f};
    float pixelsPerMeter = 100.0f;
    /// Seconds of one solver step.
    float fixedTimeStep = 0.02f;
    /// Steps one frame may run before the rest of its time is dropped (so a stall cannot snowball).
    int maxStepsPerFrame = 8;
    int velocityIterations = 8;
    int positionIterations = 3;
};

/// A Box2D world stepped at a fixed rate from variable frame times.
class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(const PhysicsSettings2D& settings = {});
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    /// Adds a frame's seconds and runs as many fixed steps as are due; returns how many ran.
    int Advance(float seconds);

    const PhysicsSettings2D& settings() const { return settings_; }
    Vector2 gravity() const { return settings_.gravity; }
    void SetGravity(Vector2 gravity);

    /// World units to solver metres and back.
    float ToMeters(float units) const { return units / settings_.pixelsPerMeter; }
    float ToUnits(float meters) const { return meters * settings_.pixelsPerMeter; }

    b2World& Solver() { return *world_; }
    /// Bodies in the world, static ones included.
    int bodyCount() const;
    /// Seconds carried over to the next frame.
    float pendingTime() const { return accumulator_; }

private:
    PhysicsSettings2D settings_;
    std::unique_ptr<b2World> world_;
    float accumulator_ = 0.0f;
};

}  // namespace engine
