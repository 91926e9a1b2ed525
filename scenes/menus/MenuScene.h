#pragma once

#include <string>

#include "game/menus/ScreenIds.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/UiBuilder.h"

namespace engine {
class Localization;
class RectTransform;
}  // namespace engine

namespace zentu {
class PopupManager;
class ScreenManager;
}  // namespace zentu

namespace Glyphor {
class LevelCompletePopup;
}  // namespace Glyphor

namespace scenes {

class MenuFeatures;
class RewardCoins;

/// The parts of the game scene the menus are built into.
struct MenuSceneParts {
    const UiBuilder* ui = nullptr;
    const PlayScreenStyle* style = nullptr;
    /// The canvas root; the menu screens go just above the game screen, the top bar above them.
    engine::RectTransform* canvas = nullptr;
    engine::RectTransform* gameScreen = nullptr;
    /// Where the popups live, and their manager.
    engine::RectTransform* popups = nullptr;
    zentu::PopupManager* popupManager = nullptr;
    zentu::ScreenManager* screens = nullptr;
    /// The coin counter the popups' coins fly to.
    RewardCoins* coins = nullptr;
    /// The play screen's level-complete popup, given its auto-continue countdown here.
    Glyphor::LevelCompletePopup* levelComplete = nullptr;
    engine::Localization* localization = nullptr;
    /// The privacy notice's address, for the settings popup.
    std::string privacyPolicyUrl;
};

/// The menus of the game scene: the home, chapter and level screens, the top bar, the landmark
/// backgrounds, the menu and end-of-level popups, and the menus' controller.
class MenuScene {
public:
    static constexpr const char* HomeScreenId = Glyphor::ScreenIds::Home;
    static constexpr const char* PackScreenId = Glyphor::ScreenIds::Pack;
    static constexpr const char* LevelScreenId = Glyphor::ScreenIds::Level;
    static constexpr const char* LanguagePopupId = Glyphor::PopupIds::Languages;
    static constexpr const char* SettingsPopupId = Glyphor::PopupIds::Settings;
    static constexpr const char* CloudPopupId = Glyphor::PopupIds::Cloud;
    static constexpr const char* DailyCompletePopupId = Glyphor::PopupIds::LevelCompleteDaily;
    static constexpr const char* DoubleRewardsPopupId = Glyphor::PopupIds::DoubleRewards;

    /// Builds everything; returns what the game controller reports play to.
    static MenuFeatures* Build(const MenuSceneParts& parts);
};

}  // namespace scenes
