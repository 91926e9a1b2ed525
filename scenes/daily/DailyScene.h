#pragma once

#include "game/menus/ScreenIds.h"
#include "scenes/menus/MenuScene.h"

namespace scenes {

/// The daily challenge and the daily reward in the game scene: the calendar manager, the screen
/// "daily" with its coin flip, the popup "dailyreward" with the ball machine and its reward window,
/// and their two entries on the home screen.
class DailyScene {
public:
    static constexpr const char* ScreenId = Glyphor::ScreenIds::Daily;
    static constexpr const char* RewardPopupId = Glyphor::PopupIds::DailyReward;
    static constexpr const char* InfoPopupId = Glyphor::PopupIds::DailyChallengeInfo;

    /// Builds it all into the parts the menus were built into; the calendar starts with the game.
    static void Build(const MenuSceneParts& parts);
};

}  // namespace scenes
