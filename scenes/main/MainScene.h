#pragma once

#include <memory>
#include <string>

#include "game/menus/ScreenIds.h"
#include "scenes/common/PlayScreenStyle.h"

namespace engine {
class Font;
class Localization;
}  // namespace engine

namespace scenes {

/// What the game scene is built with.
struct MainSceneSettings {
    /// The labels' font; null uses the engine's stand-in.
    std::shared_ptr<const engine::Font> font;
    /// Terms and current language; must outlive every load of the scene.
    engine::Localization* localization = nullptr;
    /// Sounds go to the engine's audio device; otherwise they only keep time.
    bool engineAudio = false;
    /// What the settings popup's privacy button opens; empty opens the notice shipped in the assets.
    std::string privacyPolicyUrl;
    PlayScreenStyle style;
};

/// The game scene: its name, and its registration with the engine's scene list.
class MainScene {
public:
    static constexpr const char* Name = "Main";
    static constexpr const char* GameScreenId = Glyphor::ScreenIds::Game;
    static constexpr const char* LevelCompletePopupId = Glyphor::PopupIds::LevelComplete;
    static constexpr const char* ExtraWordsPopupId = Glyphor::PopupIds::ExtraWords;
    static constexpr const char* NotEnoughCoinsPopupId = Glyphor::PopupIds::NotEnoughCoins;
    /// The object over everything that takes the presses until the game is up.
    static constexpr const char* InputBlockerName = "StartupInputBlocker";
    /// The sound ids and files under "Sounds/"; "music" loops from the start.
    static constexpr const char* SoundIds[] = {
        "letter-selected", "word-correct",  "word-extra",  "word-invalid", "word-already-found", "hint-used",
        "completed",       "coins-awarded", "coin-impact", "button-click", "certunlock",         "music"};

    /// Registers "Main" under the current engine context.
    static void Register(MainSceneSettings settings);
};

}  // namespace scenes
