#pragma once

#include <any>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/puzzle/GameplayEvents.h"
#include "scenes/common/PlayScreenStyle.h"

namespace engine {
class Graphic;
class Image;
class Localization;
class Text;
}  // namespace engine

namespace scenes {

/// The play screen's frame around the game views: the level title, the hint prices and the
/// chapter's colours on the backdrop and accents, refreshed at each level start.
class PlayScreenHud : public engine::Behaviour {
public:
    PlayScreenStyle style;
    /// The titles' terms; without it they read as the terms themselves.
    engine::Localization* localization = nullptr;
    engine::Ref<engine::Image> backdrop;
    engine::Ref<engine::Text> levelTitle;
    engine::Ref<engine::Text> chapterTitle;
    engine::Ref<engine::Text> hintPrice;
    engine::Ref<engine::Text> targetHintPrice;
    engine::Ref<engine::Text> multiHintPrice;
    /// Tinted in the chapter colour.
    std::vector<engine::Ref<engine::Graphic>> accents;
    /// Shown while the player picks a cell for a target hint.
    engine::Ref<engine::Graphic> targetHintHighlight;

    /// Shows the running level's number and chapter colours.
    void Refresh();

protected:
    void Start() override;
    void Update() override;

private:
    void OnGameplayAction(Glyphor::GameplayEvents action, const std::any& payload);
};

}  // namespace scenes
