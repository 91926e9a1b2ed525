#pragma once

#include "game/menus/ScreenIds.h"

namespace engine {
class RectTransform;
}

namespace zentu {
class MainScreen;
}

namespace scenes {

class MenuWidgets;
struct MenuSceneParts;

/// The weekly boards and the profile in the game scene: the week keeper and the avatars, the
/// weekly ranks, week-reward, new-class, tutorial and profile popups, the victory board on the
/// level-complete popup, and the home screen's two entries to them.
class BoardsScene {
public:
    static constexpr const char* LeaderboardPopupId = "leaderboard";
    static constexpr const char* ProfilePopupId = "profile";
    static constexpr const char* WeekRewardsPopupId = "weekRewards";
    static constexpr const char* TierRewardsPopupId = "tierRewards";
    static constexpr const char* TutorialPopupId = "leaderboardTutorial";

    static void Build(const MenuWidgets& w, const MenuSceneParts& parts);
    /// The boards and profile buttons at the home screen's top corners.
    static void AddHomeEntries(const MenuWidgets& w, engine::RectTransform* home, zentu::MainScreen& screen);
};

}  // namespace scenes
