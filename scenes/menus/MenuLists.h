#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/menus/ScreenIds.h"

namespace Glyphor {
class UIController;
}

namespace scenes {

/// Keeps the lists current on the way to them, also when going back from play: the chapter list
/// is rebuilt, and the level list too once the landmark's open levels are generated (levels are
/// generated when first played, so their previews would stay empty otherwise). A chapter list shown
/// before the menus start (they wait for the catalogue) fills in when they do, and the chapter list
/// opens at the chapter the player is in.
class MenuLists : public engine::Behaviour {
public:
    static constexpr const char* PackScreenId = Glyphor::ScreenIds::Pack;
    static constexpr const char* LevelScreenId = Glyphor::ScreenIds::Level;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnSwitching(std::string fromScreenId, std::string toScreenId);
    void RebuildPackList(Glyphor::UIController& menus);
    /// Scrolls the chapter list so that the player's chapter is at its top.
    void ShowCurrentChapter();

    /// Frames to let the rebuilt list lay out before it is scrolled; 0 when nothing is due.
    int scrollIn_ = 0;
};

}  // namespace scenes
