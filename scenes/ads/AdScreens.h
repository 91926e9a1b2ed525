#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace scenes {

/// What the ad network shows, drawn over the game: a full-screen test ad with its countdown and
/// close button, the consent dialog, and the banner strip at the bottom. It follows the network
/// every frame; without one it shows nothing.
class AdScreens : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> fullScreen;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::GameObject> consent;
    engine::Ref<engine::Button> accept;
    engine::Ref<engine::Button> reject;
    engine::Ref<engine::RectTransform> banner;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace scenes
