/*
 * Shows the weekly board and, when the rules call for it, plays the player's climb from the place
 * last shown to the present one. OnShow hides everything and requests the rows; OnScrollerShown
 * then compares them with the saved places, starts the climb, opens the tier reward and saves the
 * new places. The climb is a routine that takes the player's row out of the list while the marker
 * travels, then puts it back. The flag climbing_ tells the next OnShow that a climb was cut short
 * and the marker needs resetting.
 */
#include "game/boards/BoardVictoryAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/boards/BoardsState.h"
#include "game/boards/FakeLeaderboardDataController.h"
#include "game/boards/LeaderboardCellView.h"
#include "game/boards/LeaderboardScrollerController.h"
#include "game/boards/UISelfLocationSetter.h"
#include "game/boards/WeeklyBoardRules.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SoundManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
zentu::PopupManager* ThePopupManager() { return zentu::PopupManager::Instance(); }
zentu::SoundManager* TheSoundManager() { return zentu::SoundManager::Instance(); }

}  // namespace

using K = SaveContainer;
using Board = FakeLeaderboardDataController;

// Places shown count from 1, so -1 can stand for "none shown since the saves were cleared";
// IsUnranked relies on that.
int BoardVictoryAnimation::lastDisplayedRank() {
    return PlayerPrefsTovo::GetInt(K::Ranking_LastRank, -1);
}
int BoardVictoryAnimation::lastDisplayedTier() {
    return PlayerPrefsTovo::GetInt(K::Ranking_LastTier, -1);
}
int BoardVictoryAnimation::lastDisplayedGlobalRank() {
    return PlayerPrefsTovo::GetInt(K::Ranking_LastRankGlobal, -1);
}

void BoardVictoryAnimation::UpdateDisplayedRanks(int rankDisplayed, int tierDisplayed, int globalRank) {
    PlayerPrefsTovo::SetInt(K::Ranking_LastRank, rankDisplayed);
    PlayerPrefsTovo::SetInt(K::Ranking_LastTier, tierDisplayed);
    PlayerPrefsTovo::SetInt(K::Ranking_LastRankGlobal, globalRank);
}

bool BoardVictoryAnimation::IsUnranked() {
    return lastDisplayedRank() < 0;
}
bool BoardVictoryAnimation::HasChangedRank(int newRank) {
    return newRank != lastDisplayedRank();
}
bool BoardVictoryAnimation::HasChangedTier(int newTier) {
    return newTier != lastDisplayedTier();
}

// A smaller tier number is a better tier: with 3 as the best so far, tier 2 is new, while 3 and 4
// are not. The test also stores the new best, so asking twice with the same tier gives true, then
// false.
bool BoardVictoryAnimation::IsFirstTimeInTier(int newTier) {
    const int m = PlayerPrefsTovo::GetInt(K::Ranking_MaxTierReached, -1);
    if (m >= 0 && newTier >= m) return false;
    PlayerPrefsTovo::SetInt(K::Ranking_MaxTierReached, newTier);
    return true;
}

// After this the next showing finds no earlier place and every tier counts as new.
// BoardEventManager calls it at the week's end, once it has read the last global rank.
void BoardVictoryAnimation::ClearAllTierSaves() {
    PlayerPrefsTovo::DeleteKey(K::Ranking_MaxTierReached);
    PlayerPrefsTovo::DeleteKey(K::Ranking_LastRank);
    PlayerPrefsTovo::DeleteKey(K::Ranking_LastTier);
    PlayerPrefsTovo::DeleteKey(K::Ranking_LastRankGlobal);
}

void BoardVictoryAnimation::CheckShowTutorial() {
    if (PlayerPrefsTovo::GetBool(K::Ranking_Tutorial, false)) return;
    PlayerPrefsTovo::SetBool(K::Ranking_Tutorial, true);
    if (zentu::PopupManager::Exists()) ThePopupManager()->Show(TutorialPopupId);
}

void BoardVictoryAnimation::SetBoardAlpha(float a) {
    if (!_boardCanvas) return;
    // Zero or less takes effect at once. Any positive value starts a fade to full in a quarter of
    // a second, so the value itself is not the target.
    if (a <= 0.0f) {
        _boardCanvas->SetAlpha(a);
        return;
    }
    // A fade still running is stopped first, so that two tweens do not drive the same canvas
    // group.
    engine::Tweens::Kill(_boardCanvas.Get());
    engine::TweenFade(*_boardCanvas, 1.0f, 0.25f);
}

void BoardVictoryAnimation::SetMyScoreViewAlpha(float a) {
    if (!_myScoreView) return;
    if (auto* group = _myScoreView->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(a);
}

void BoardVictoryAnimation::SetMyScoreViewData() {
    if (_myScoreView && leaderboardScrollerController)
        _myScoreView->SetData(leaderboardScrollerController->GetSelfUserData());
}

void BoardVictoryAnimation::ShowLoadingScores() {
    if (leaderboardScrollerController) leaderboardScrollerController->ClearScroller();
    if (loadingScoresCanvasGroup) loadingScoresCanvasGroup->SetAlpha(1.0f);
}
void BoardVictoryAnimation::HideLoadingScores() {
    if (loadingScoresCanvasGroup) loadingScoresCanvasGroup->SetAlpha(0.0f);
}
void BoardVictoryAnimation::ShowInternetOffline() {
    if (leaderboardScrollerController) leaderboardScrollerController->ClearScroller();
    if (offlineCanvasGroup) offlineCanvasGroup->SetAlpha(1.0f);
    // The marker goes as well, since the emptied list has no row for it to stand on.
    if (_locationSetter) _locationSetter->HideSelf();
}
void BoardVictoryAnimation::HideInternetOffline() {
    if (offlineCanvasGroup) offlineCanvasGroup->SetAlpha(0.0f);
}

// Ranks are simply positions after the sort. Rows that compare equal keep their incoming order and
// still get different ranks, such as 3 and 4.
void BoardVictoryAnimation::SortRandRankData(LeaderboardRows& data) {
    std::stable_sort(data.begin(), data.end(), [](const LeaderboardRow& a, const LeaderboardRow& b) {
        return Board::SortByScore(*a, *b) < 0;
    });
    RandRankData(data);
}

void BoardVictoryAnimation::RandRankData(LeaderboardRows& data) {
    for (std::size_t i = 0; i < data.size(); ++i) data[i]->Rank = static_cast<int>(i) + 1;
}

void BoardVictoryAnimation::OnShow() {
    if (!Tovo::Firebase_RemoteConfig::UseBoardsFeature) return;
    bHasInit = true;
    if (climbing_) {
        // A climb cut short leaves the marker pinned; it follows its row again.
        StopAllRoutines();
        climbing_ = false;
        if (_locationSetter) {
            _locationSetter->SetCanUpdate(true);
            _locationSetter->DataIndexTarget = -1;
            _locationSetter->interpolate = -1.0f;
        }
    }
    // The board and the marker stay hidden while the rows load; OnScrollerShown brings them back
    // once it has found the player's row.
    SetBoardAlpha(0.0f);
    if (_locationSetter) _locationSetter->HideSelf();
    SetMyScoreViewAlpha(0.0f);
    if (!leaderboardScrollerController) return;
    HideInternetOffline();
    ShowLoadingScores();
    leaderboardScrollerController->ShowScroller(BoardDisplayTypes::WEEKLY, [this] { OnScrollerShown(); });
}

void BoardVictoryAnimation::OnScrollerShown() {
    LeaderboardRow user = leaderboardScrollerController->GetSelfUserData();
    // Without the player's row nothing is compared or saved, so the places from the last showing
    // remain for the next one.
    if (!user) return;
    const int g = Board::GetPlayerTotalRank();
    user->GlobalRank = g;
    if (_locationSetter) {
        _locationSetter->SetUserData(user);
        _locationSetter->ShowSelf();
    }
    SetBoardAlpha(1.0f);
    HideLoadingScores();
    Invoke("CheckShowTutorial", 0.25f, &BoardVictoryAnimation::CheckShowTutorial);

    const int k = Board::GetPlayerTier();
    if (tierText) tierText->SetText(WeeklyBoardRules::ClassTitle(localization, k));
    const int to = user->Rank;
    PlayerProfile::SetWeeklyRank(g);
    PlayerProfile::UpdateWeeklyGlobalRank_Last(g);

    // Read here because IsFirstTimeInTier overwrites the stored best below. DecideClimb needs the
    // best tier, rank and tier as they were before this showing.
    const int best = PlayerPrefsTovo::GetInt(K::Ranking_MaxTierReached, -1);
    const ClimbDecision climb =
        WeeklyBoardRules::DecideClimb(lastDisplayedRank(), lastDisplayedTier(), best, k, to);
    // Called only to store a better tier; the decision above has already been made, so the answer
    // is dropped.
    IsFirstTimeInTier(k);
    if (climb.tierChanged) Board::SetReachedNewTier();
    if (climb.animate) ExecuteAnimationFromIndexes(climb.from, to);
    if (climb.payTier) {
        // The popup is opened by its id alone, so the amount is put into the shared boards state
        // first. Tiers count from 0 here and the reward is asked for with one more: tier 2 asks
        // for 3.
        BoardsState::Current().tierReward = Board::GetRewardCoinsForTier(k + 1, 0);
        if (zentu::PopupManager::Exists()) ThePopupManager()->Show(TierRewardsPopupId);
    }
    // Saved last, after the decision has used the old places. The climb received its places as
    // arguments, so it is not disturbed, and one cut short still counts as shown.
    UpdateDisplayedRanks(to, k, g);
}

void BoardVictoryAnimation::ExecuteAnimationFromIndexes(int from, int to) {
    // Only one climb may run at a time, because two would both rewrite the list's rows and move
    // the same marker.
    StopAllRoutines();
    StartRoutine(DoAnimationFromIndexes(from, to));
}

void BoardVictoryAnimation::DoTestAnim() {
    ExecuteAnimationFromIndexes(testFromRank, testToRank);
}

// Works with row indexes, which are ranks less one: a climb from rank 12 to 8 runs from row 11 to
// row 7. The list can disappear during a wait, so it is fetched again before its next use, and
// each early exit clears climbing_ so that OnShow does not take the climb for one still running.
engine::Routine BoardVictoryAnimation::DoAnimationFromIndexes(int from, int to) {
    climbing_ = true;
    LeaderboardScrollerController* list = leaderboardScrollerController.Get();
    if (list == nullptr) {
        climbing_ = false;
        co_return;
    }
    from -= 1;
    to = std::max(to - 1, 0);
    LeaderboardRows copy = list->GetData();
    LeaderboardRow user;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (copy[i]->IsUser) {
            user = copy[i];
            // The row's real index replaces the one worked out from the rank, so the climb ends
            // where the row will be put back.
            to = static_cast<int>(i);
            list->SetData(copy);
            if (_locationSetter) {
                _locationSetter->HideSelf();
                _locationSetter->SetUserData(user);
            }
            // With the player's row taken out, the marker alone stands for the player during the
            // climb and the row does not appear twice.
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
            list->SetData(copy);
            list->ReloadDataKeepPlace();
            break;
        }
    }
    // No earlier place means starting from the bottom. A rank of -1 became -2 above; with 50 rows,
    // 49 are left after the removal and the start is row 48.
    if (from < 0) from = static_cast<int>(copy.size()) - 1;
    // Goes to the old place without a visible scroll, so that the scroll to the new place begins
    // there.
    list->JumpToDataIndex(from, 0.5f, 0.0f, true, engine::ListScroller::TweenType::Immediate, 0.0f, {},
                          engine::ListScroller::LoopJumpDirection::Closest, false);
    co_await engine::NextFrame{};
    list = leaderboardScrollerController.Get();
    if (list == nullptr) {
        climbing_ = false;
        co_return;
    }

    if (!_soundStartName.empty() && zentu::SoundManager::Exists())
        TheSoundManager()->Play(_soundStartName);
    co_await engine::NextFrame{};
    list = leaderboardScrollerController.Get();
    if (list == nullptr) {
        climbing_ = false;
        co_return;
    }

    list->JumpToDataIndex(to, 0.5f, 0.0f, true, engine::ListScroller::TweenType::Linear, 1.0f, {},
                          engine::ListScroller::LoopJumpDirection::Closest, false);
    if (_locationSetter) {
        _locationSetter->ShowSelf(from, interp);
        _locationSetter->DoScaleUp();
        // The marker must not follow its row now, since that row is out of the list.
        _locationSetter->SetCanUpdate(false);
    }
    co_await engine::WaitForSeconds{1.0f};

    // The list has had its second to scroll; now the marker moves. The wait after it equals the
    // time given here, so the scale-down and the row's return come after the move.
    if (_locationSetter) _locationSetter->MoveToIndex(to, 1.0f, animEase);
    co_await engine::WaitForSeconds{1.0f};
    list = leaderboardScrollerController.Get();
    if (list == nullptr) {
        climbing_ = false;
        co_return;
    }

    if (_locationSetter) _locationSetter->DoScaleDown();
    if (!_soundEndName.empty() && zentu::SoundManager::Exists())
        TheSoundManager()->Play(_soundEndName);
    if (user) {
        // The index was taken before the row was removed, so inserting there restores the old
        // order: a row taken from 7 returns to 7.
        copy.insert(copy.begin() + std::min<std::ptrdiff_t>(to, static_cast<std::ptrdiff_t>(copy.size())),
                    user);
        list->SetData(copy);
        list->ReloadDataKeepPlace();
    }
    if (_locationSetter) {
        // OnShow resets these same fields after a climb cut short, so marker state newly changed
        // by the climb has to be restored in both places.
        _locationSetter->SetCanUpdate(true);
        _locationSetter->DataIndexTarget = -1;
        _locationSetter->Place();
        _locationSetter->interpolate = -1.0f;
        _locationSetter->ShowSelf();
    }
    climbing_ = false;
}

}  // namespace Glyphor
