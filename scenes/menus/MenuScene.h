#pragma once

#include <string>

#include "scenes/main/PlayScreenStyle.h"
#include "scenes/main/UiBuilder.h"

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

class MainSceneStartup;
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
    static constexpr const char* HomeScreenId = "main";
    static constexpr const char* PackScreenId = "pack";
    static constexpr const char* LevelScreenId = "level";
    static constexpr const char* LanguagePopupId = "languages";
    static constexpr const char* SettingsPopupId = "settings";
    static constexpr const char* CloudPopupId = "cloud";
    static constexpr const char* DailyCompletePopupId = "level_complete_daily";
    static constexpr const char* DoubleRewardsPopupId = "DoubleRewardsPopup";

    /// Builds everything; returns what the game controller reports play to.
    static MenuFeatures* Build(const MenuSceneParts& parts);
    /// Hands the first level to the menus: their controller (on the features' object) starts once
    /// the game is up, and runs the first-run flow.
    static void TakeOver(MainSceneStartup& startup, MenuFeatures* menus);
};

}  // namespace scenes
