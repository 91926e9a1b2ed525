#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace scenes {

/// A ring that swells and fades each time its object is switched on: the flash of a revealed cell.
class RevealBurst : public engine::Behaviour {
public:
    float duration = 0.45f;
    float endScale = 1.45f;
    engine::Color color{1.0f, 1.0f, 1.0f, 0.8f};

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    float elapsed_ = 0.0f;
};

}  // namespace scenes
