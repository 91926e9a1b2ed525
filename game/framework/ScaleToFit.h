#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Glyphor {

/// Shrinks its rect uniformly until it fits inside its parent's rect; a rect that already fits shows
/// at scale 1. Re-applied whenever its own or its parent's size changes.
class ScaleToFit : public engine::Behaviour {
public:
    /// Applies the fit now.
    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate() override;

private:
    engine::Vector2 ownSize_, parentSize_;
    bool measured_ = false;
};

}  // namespace Glyphor
