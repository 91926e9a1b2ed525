#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
struct Sprite;
class Button;
}  // namespace engine

/// A button that takes one click and then rests for `cooldown` seconds.
class OnClickWithCooldownComponent : public engine::Behaviour {
public:
    engine::UiEvent<> OnClickActions;
    engine::UiEvent<> OnCooldown;
    engine::Ref<engine::Button> myButton;
    bool defaultInteractable = true;
    float cooldown = 2.0f;
    /// Local time of the last accepted click.
    engine::DateTime lastClicked{};

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Clicked();
};

/// Shows one of its first four pictures, picked at random, each time it is enabled.
class TextImageCompleted : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> pictures;

protected:
    void OnEnable() override;
};
