#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

/// The current engine context's 2D physics world, stepped from the frame loop (after Update, on
/// game time) at a fixed rate. Made on first use; `Configure` before any body exists to change it.
class Physics2D {
public:
    /// The current context's world, created with default settings when there is none.
    static PhysicsWorld2D& World();
    /// The current context's world or null; never creates one (safe during teardown).
    static PhysicsWorld2D* FindWorld();
    /// A handle that empties when the world goes (with every body in it).
    static std::weak_ptr<PhysicsWorld2D> WorldHandle();
    /// Replaces the current context's world; bodies already made stay in the old one, so call it first.
    static void Configure(const PhysicsSettings2D& settings);
    static Vector2 gravity() { return World().gravity(); }
    static void SetGravity(Vector2 gravity) { World().SetGravity(gravity); }
};

}  // namespace engine
