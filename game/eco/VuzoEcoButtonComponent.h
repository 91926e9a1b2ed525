#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class ParticleEmitter;
}  // namespace engine

namespace zentu {
class Popup;
class Screen;
}  // namespace zentu

/// The eco event's HUD button: the current bottle's fill in its colour, a burst when a unit is
/// collected, a punch of the button, and a click that opens the event popup. Hidden while the
/// event is off.
class VuzoEcoButtonComponent : public engine::Behaviour {
public:
    /// Where the button sits; optional. A change while it is not showing waits for its next showing.
    engine::Ref<zentu::Screen> gameScreen;
    engine::Ref<zentu::Popup> gamePopup;
    engine::Ref<engine::CanvasGroup> buttonGroup;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> fillImageBg;
    engine::Ref<engine::Image> fillImageRing;
    engine::Ref<engine::ParticleEmitter> particleSystem;
    engine::Ref<engine::GameObject> vfxBottleCompleted;
    engine::Ref<engine::GameObject> vfxAllCompleted;
    engine::Ref<engine::Button> button;
    /// One per bottle (scene data); a missing entry shows white.
    std::vector<engine::Color> fillColors;

    void UpdateUI();
    void SetCompletedVFX();
    void ProgressUpdates(bool passBottle);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckActivation();
};
