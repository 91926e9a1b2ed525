#pragma once

namespace Glyphor {
class LevelCompletePopup;
}

namespace scenes {

class MenuWidgets;
struct MenuSceneParts;

/// The menus' popups (language, settings, cloud) and the end-of-level ones the play screen does
/// not build (the daily level's, the chapter reward), registered with the scene's popup manager.
struct MenuPopups {
    static void Build(const MenuWidgets& w, const MenuSceneParts& parts);
    /// The level-complete popup's auto-continue countdown, a ring around its play button whose
    /// end plays on.
    static void AddCountdown(const MenuWidgets& w, Glyphor::LevelCompletePopup& popup);
};

}  // namespace scenes
