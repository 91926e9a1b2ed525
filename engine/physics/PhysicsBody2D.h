#pragma once

namespace engine {

/// What the stepping loop asks of each body it moves: take a transform moved by code before a
/// step, write the solved pose back after it.
class PhysicsBody2D {
public:
    virtual ~PhysicsBody2D() = default;
    virtual void PushTransform() = 0;
    virtual void PullTransform() = 0;
};

}  // namespace engine
