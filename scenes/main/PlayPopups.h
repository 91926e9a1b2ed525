#pragma once

namespace engine {
class Localization;
class Transform;
}  // namespace engine

namespace Glyphor {
class ExtraWordsPopup;
class LevelCompletePopup;
}  // namespace Glyphor

namespace zentu {
class Popup;
}

namespace scenes {

class MenuWidgets;
class PlayScreenHud;
class RewardCoins;

/// The play screen's popups, built in the popup frame the menus use, under `popups`; their
/// chapter-coloured parts are handed to the HUD to tint.
struct PlayPopups {
    /// The level-complete card over the finished landmark's picture.
    static Glyphor::LevelCompletePopup* LevelComplete(const MenuWidgets& w, engine::Transform* popups,
                                                      RewardCoins* coins, engine::Localization* localization,
                                                      PlayScreenHud& hud);
    /// The list of the extra words found in the level.
    static Glyphor::ExtraWordsPopup* ExtraWords(const MenuWidgets& w, engine::Transform* popups,
                                                engine::Localization* localization, PlayScreenHud& hud);
    /// The notice that a hint costs more coins than the player has, with the rewarded-ad offers.
    static zentu::Popup* NotEnoughCoins(const MenuWidgets& w, engine::Transform* popups, PlayScreenHud& hud);
};

}  // namespace scenes
