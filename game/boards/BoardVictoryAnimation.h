#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "game/boards/LeaderboardCellData.h"
#include "game/menus/ScreenIds.h"

namespace engine {
class CanvasGroup;
class Localization;
class Text;
}  // namespace engine

namespace Glyphor {

class LeaderboardCellView;
class LeaderboardScrollerController;
class UISelfLocationSetter;

/// The weekly board shown after progress: the player's class in a title and, when the place has
/// improved since the last show, the climb of the player's row from the old place to the new one.
/// Each show records the place, class and global rank shown (what the week's end pays).
class BoardVictoryAnimation : public engine::Behaviour {
public:
    static constexpr const char* TierRewardsPopupId = Glyphor::PopupIds::TierRewards;
    static constexpr const char* TutorialPopupId = Glyphor::PopupIds::LeaderboardTutorial;

    engine::Ref<LeaderboardScrollerController> leaderboardScrollerController;
    engine::Ref<UISelfLocationSetter> _locationSetter;
    engine::Ref<engine::CanvasGroup> loadingScoresCanvasGroup;
    engine::Ref<engine::CanvasGroup> offlineCanvasGroup;
    engine::Ref<engine::Text> tierText;
    engine::Ref<engine::CanvasGroup> _boardCanvas;
    engine::Ref<LeaderboardCellView> _myScoreView;
    std::string _soundStartName;
    std::string _soundEndName;
    int testFromRank = 10;
    int testToRank = 4;
    float interp = 1.0f;
    engine::Ease animEase = engine::Ease::OutBack;
    bool bHasInit = false;
    /// Translations; may be null.
    engine::Localization* localization = nullptr;

    static int lastDisplayedRank();
    static int lastDisplayedTier();
    static int lastDisplayedGlobalRank();

    void OnShow();
    void ExecuteAnimationFromIndexes(int from, int to);
    void DoTestAnim();
    static void UpdateDisplayedRanks(int rankDisplayed, int tierDisplayed, int globalRank);
    static bool IsUnranked();
    static bool HasChangedRank(int newRank);
    static bool HasChangedTier(int newTier);
    static bool IsFirstTimeInTier(int newTier);
    static void ClearAllTierSaves();
    void CheckShowTutorial();
    void SetBoardAlpha(float a);
    void SetMyScoreViewAlpha(float a);
    void SetMyScoreViewData();
    void ShowLoadingScores();
    void HideLoadingScores();
    void ShowInternetOffline();
    void HideInternetOffline();
    void InitPoup() { bHasInit = true; }
    static void SortRandRankData(LeaderboardRows& data);
    static void RandRankData(LeaderboardRows& data);
    /// True while the climb runs.
    bool IsClimbing() const { return climbing_; }

private:
    void OnScrollerShown();
    engine::Routine DoAnimationFromIndexes(int from, int to);

    bool climbing_ = false;
};

}  // namespace Glyphor
