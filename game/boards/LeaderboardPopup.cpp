/*
 * Drives the weekly ranks popup by fading canvas groups in and out and filling its texts from the
 * board data. OnShow hides the marker, puts up the loading layer and asks the scroller controller
 * for the weekly board; the callback then hands the player's row to the marker, drops the loading
 * layer and refreshes the texts. A language change runs the same text refresh. Start and OnShow
 * both go through InitPoup, whose flag keeps the language listener from being added twice.
 */
#include "game/boards/LeaderboardPopup.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/loc/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/boards/FakeLeaderboardDataController.h"
#include "game/boards/LeaderboardScrollerController.h"
#include "game/boards/UISelfLocationSetter.h"
#include "game/boards/WeeklyBoardRules.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace Glyphor {

namespace {
void SetGroupAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    // An unassigned group is skipped, so a scene may leave out layers it does not use.
    if (group) group->SetAlpha(alpha);
}
}  // namespace

void LeaderboardPopup::Start() {
    if (swapScoresbutton) swapScoresbutton->onClick.AddListener(this, [this] { OnSwapBoardsButton(); });
    InitPoup();
}

void LeaderboardPopup::OnDestroy() {
    // The localization object is held by raw pointer and can outlive this popup, so the listener
    // has to go before the popup does.
    if (localization != nullptr) localization->OnLocalize.Remove(this, &LeaderboardPopup::OnLocalize);
}

void LeaderboardPopup::InitPoup() {
    if (bHasInit) return;
    bHasInit = true;
    HideInfoPopups();
    if (localization != nullptr) localization->OnLocalize.Add(this, &LeaderboardPopup::OnLocalize);
}

void LeaderboardPopup::OnShow() {
    InitPoup();
    if (_locationSetter) _locationSetter->HideSelf();
    if (!leaderboardScrollerController) return;
    HideInternetOffline();
    ShowLoadingScores();
    // The controller calls this back before ShowScroller returns, with the rows already loaded;
    // only the jump to the player's row is still pending. If the board has no player row, the
    // marker stays hidden.
    leaderboardScrollerController->ShowScroller(BoardDisplayTypes::WEEKLY, [this] {
        LeaderboardRow user = leaderboardScrollerController->GetSelfUserData();
        if (user && _locationSetter) {
            _locationSetter->SetUserData(user);
            _locationSetter->ShowSelf();
        }
        HideLoadingScores();
        UpdateUI();
    });
}

void LeaderboardPopup::UpdateUI() {
    SetGroupAlpha(globalScoresCanvasGroup, 0.0f);
    SetGroupAlpha(localScoresCanvasGroup, 0.0f);
    SetText(swapScoresText, TranslateTerm(localization, "Main/Global"));
    SetText(headerText, TranslateTerm(localization, "Main/WeeklyRanks"));
    const int k = FakeLeaderboardDataController::GetPlayerTier();
    SetText(tierText, WeeklyBoardRules::ClassTitle(localization, k));
    SetGroupAlpha(localScoresCanvasGroup, 1.0f);

    const std::array<engine::Ref<engine::Text>*, 4> texts = {&rewardAText, &rewardBText, &rewardCText,
                                                             &rewardDText};
    const std::array<engine::Ref<engine::Text>*, 4> labels = {&rewardALocalize, &rewardBLocalize,
                                                              &rewardCLocalize, &rewardDLocalize};
    for (int place = 0; place < 4; ++place) {
        // Places count from 0: 0 to 2 are the first three rewards, 3 is the one for everybody
        // else.
        const int amount = FakeLeaderboardDataController::GetRewardStarsForTier(k, place);
        // The two conditions are exact opposites, so one of each pair is on. Both are set before
        // the skip below, so a reward that drops to 0 on a later refresh also turns its old number
        // off.
        ShowObject(*labels[static_cast<std::size_t>(place)], amount <= 0);
        ShowObject(*texts[static_cast<std::size_t>(place)], amount > 0);
        if (amount <= 0) continue;
        if (place < 3) {
            SetText(*texts[static_cast<std::size_t>(place)], GainText(amount));
        } else {
            // The translated sentence takes the amount first and the tier second, so this order
            // must match the placeholders of the term.
            const std::array<std::string, 2> args = {std::to_string(amount), std::to_string(k)};
            SetText(rewardDText, engine::FormatText(TranslateTerm(localization, "Main/CoinsToAll"), args));
        }
    }
}

void LeaderboardPopup::ShowInfoPopup() {
    // The call works as a toggle: while the panel is up, a second call closes it instead of
    // restarting its 5 seconds.
    if (ShowingInfo) {
        HideInfoPopups();
        return;
    }
    ShowingInfo = true;
    SetGroupAlpha(infoWeeklyCanvasGroup, 1.0f);
    Invoke("HideInfoPopups", 5.0f, &LeaderboardPopup::HideInfoPopups);
}

void LeaderboardPopup::HideInfoPopups() {
    // Drops the pending timed hide. Without this, a panel opened at second 0, closed at 2 and
    // reopened at 3 would vanish at 5 instead of 8.
    CancelInvoke("HideInfoPopups");
    ShowingInfo = false;
    SetGroupAlpha(infoGlobalCanvasGroup, 0.0f);
    SetGroupAlpha(infoWeeklyCanvasGroup, 0.0f);
}

void LeaderboardPopup::ShowLoadingScores() {
    // The old rows are emptied first, so they do not show behind the loading layer.
    if (leaderboardScrollerController) leaderboardScrollerController->ClearScroller();
    SetGroupAlpha(loadingScoresCanvasGroup, 1.0f);
}
void LeaderboardPopup::HideLoadingScores() {
    SetGroupAlpha(loadingScoresCanvasGroup, 0.0f);
}
void LeaderboardPopup::ShowInternetOffline() {
    if (leaderboardScrollerController) leaderboardScrollerController->ClearScroller();
    SetGroupAlpha(offlineCanvasGroup, 1.0f);
    if (_locationSetter) _locationSetter->HideSelf();
}
void LeaderboardPopup::HideInternetOffline() {
    SetGroupAlpha(offlineCanvasGroup, 0.0f);
}

// Takes the largest table entry that still fits, again and again. 1994 gives M, CM, XC and IV, so
// MCMXCIV. Above 3999 the first entries repeat: 4000 becomes MMMM.
std::string LeaderboardPopup::int_to_Roman(int n) {
    static constexpr std::array<int, 30> values = {3000, 2000, 1000, 900, 800, 700, 600, 500, 400, 300,
                                                   200,  100,  90,   80,  70,  60,  50,  40,  30,  20,
                                                   10,   9,    8,    7,   6,   5,   4,   3,   2,   1};
    static constexpr std::array<const char*, 30> numerals = {
        "MMM", "MM", "M",  "CM",  "DCCC", "DCC", "DC", "D",    "CD",  "CCC", "CC", "C",  "XC",  "LXXX", "LXX",
        "LX",  "L",  "XL", "XXX", "XX",   "X",   "IX", "VIII", "VII", "VI",  "V",  "IV", "III", "II",   "I"};
    std::string out;
    if (n <= 0) return out;
    std::size_t entry = 0;
    // Each pass either subtracts or moves to the next entry, and the final 1 brings any remainder
    // to 0. The guard bounds the work: 10000000 would need 3333 subtractions of 3000, so it ends
    // early with a partial numeral.
    for (int guard = 0; n != 0 && guard < 1000 && entry < values.size(); ++guard) {
        if (n >= values[entry]) {
            out += numerals[entry];
            n -= values[entry];
        } else {
            ++entry;
        }
    }
    return out;
}

}  // namespace Glyphor
