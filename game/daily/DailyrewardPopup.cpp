/*
 * Keeps the tries and the two clocks, refill and ad, in the key/value store behind static
 * functions, so other screens can read and refill them without a popup instance. While showing,
 * the popup refills and redraws every frame. A draw takes the buttons away in EngageMachine, and
 * the reward window's onHide brings them back through OnDrawEnded. Tries come from elapsed
 * intervals or from a rewarded ad, and go when the machine starts.
 */
#include "game/daily/DailyrewardPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/daily/RewardWindow.h"
#include "game/daily/SlotMachine.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {
using Keys = SaveContainer;
using Remote = Tovo::Firebase_RemoteConfig;

// At least one second, because ClaimRewardsStatic divides by it and a remote value of zero would
// break that.
int Interval() {
    return std::max(1, Remote::DailyBallIntervalSec.value());
}

void SetShownButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}
}  // namespace

int DailyrewardPopup::DailyTriesLeft() {
    return PlayerPrefsTovo::GetInt(Keys::DailyReward_DailyTries, Remote::DailyBallCountStart);
}
void DailyrewardPopup::SetDailyTriesLeft(int tries) {
    PlayerPrefsTovo::SetInt(Keys::DailyReward_DailyTries, tries);
}
int DailyrewardPopup::maxtries() {
    return Remote::DailyBallCountMax;
}
int DailyrewardPopup::rewardIntervalSecconds() {
    return Remote::DailyBallIntervalSec;
}

engine::DateTime DailyrewardPopup::LastClaimedDate() {
    const std::int64_t ticks = PlayerPrefsTovo::GetLong(Keys::DailyReward_LastCaimedDate, 0);
    if (ticks > 0) return engine::DateTime::FromTicks(ticks);
    // Moves along with the clock on every call until a date is stored; the first
    // ClaimRewardsStatic finds three intervals passed and stores one.
    return engine::Clock::Now().AddSeconds(-3.0 * Interval());
}

void DailyrewardPopup::SetLastClaimedDate(engine::DateTime date) {
    PlayerPrefsTovo::SetLong(Keys::DailyReward_LastCaimedDate, date.ticks);
}

// Works from elapsed time alone, so it may be called from anywhere and as often as wanted. With an
// interval of 600 s, 1500 s passed, 3 tries and a maximum of 10, n is 2 and the tries become 5.
// The addition is done in 64 bits and capped, so a very long absence can't overflow it.
bool DailyrewardPopup::ClaimRewardsStatic() {
    const engine::DateTime now = engine::Clock::Now();
    const double e = (now - LastClaimedDate()).TotalSeconds();
    const int i = Interval();
    // A device clock set back makes e negative, which also ends here and leaves the stored date
    // alone.
    if (e < i) return false;
    const int n = static_cast<int>(std::floor(static_cast<float>(e) / static_cast<float>(i)));
    const int tries = DailyTriesLeft();
    // Tries bought with an ad above the maximum are the player's; refills only fill up to it.
    if (tries < maxtries())
        SetDailyTriesLeft(std::min(
            static_cast<int>(std::min<long long>(static_cast<long long>(tries) + n, INT32_MAX)), maxtries()));
    // Written even when the tries were already full, so time spent at the maximum isn't saved up
    // for later: after the next try is spent, the wait counts from the latest restart.
    SetLastClaimedDate(now);
    return true;
}

// Zero or negative means the wait is over; CanWatchRewardedAd relies on that sign.
engine::TimeSpan DailyrewardPopup::GetTimeForNextAd() {
    std::int64_t t = PlayerPrefsTovo::GetLong(Keys::DailyReward_LastAdSeen, 0);
    const engine::DateTime now = engine::Clock::Now();
    if (t <= 0) {
        // First use: pretends an ad was seen seven hours ago and stores it, so the wait has a
        // fixed start. With a period of 4 hours the result is -3 hours and an ad is allowed at
        // once; a period of 10 hours would leave 3 to wait.
        t = now.AddHours(-7.0).ticks;
        PlayerPrefsTovo::SetLong(Keys::DailyReward_LastAdSeen, t);
    }
    return engine::DateTime::FromTicks(t).AddHours(Remote::DailyBallAdTimeHours) - now;
}

bool DailyrewardPopup::CanWatchRewardedAd() {
    return GetTimeForNextAd().ticks <= 0;
}

bool DailyrewardPopup::CanClaimReward() {
    return (engine::Clock::Now() - LastClaimedDate()).TotalSeconds() >= Interval();
}

void DailyrewardPopup::Start() {
    Popup::Start();
    UpdateUI();
    if (ClaimRewardsStatic()) UpdateUI();
    if (slotMachine) {
        slotMachine->RewardGiven.Add(this, &DailyrewardPopup::RewardGiven);
        if (slotMachine->rewardWindow) {
            // The end of a draw is taken from the window closing, not from the prize being given,
            // so the buttons stay away while the prize is on display.
            slotMachine->rewardWindow->onHide.AddListener(this,
                                                          [popup = engine::Ref<DailyrewardPopup>(this)] {
                                                              if (popup) popup->OnDrawEnded();
                                                          });
        }
    }
    auto bind = [this](const engine::Ref<engine::Button>& button, void (DailyrewardPopup::*method)()) {
        if (!button) return;
        // The reference is tested on each click, so a click that arrives after the popup is gone
        // does nothing.
        button->onClick.AddListener(this, [popup = engine::Ref<DailyrewardPopup>(this), method] {
            if (popup) (popup.Get()->*method)();
        });
    };
    bind(_engageButton, &DailyrewardPopup::EngageMachine);
    bind(_rewardedAdButton, &DailyrewardPopup::ShowRewardedAd);
    bind(_fastForwardButton, &DailyrewardPopup::OnFastForward);
}

void DailyrewardPopup::OnShowing(const zentu::PopupData& inData) {
    Popup::OnShowing(inData);
    // Restores the buttons on every opening, since OnDrawEnded skips them if the popup was hidden
    // when the draw ended. A draw may still be running at this point; EngageMachine checks for
    // that itself.
    ShowClaimButton(true);
}

void DailyrewardPopup::Update() {
    if (!IsShowing()) return;
    ClaimRewardsStatic();
    UpdateUI();
}

bool DailyrewardPopup::AdAvailable() {
    IDailyRewardedAds* a = ads.Get();
    return a != nullptr && a->IsRewardedAvailable();
}

void DailyrewardPopup::UpdateUI() {
    const int tries = DailyTriesLeft();
    SetText(_triesLeftText, std::to_string(tries));
    SetInteractable(_engageButton, tries > 0);
    if (tries < maxtries()) {
        const double e = (engine::Clock::Now() - LastClaimedDate()).TotalSeconds();
        // Time left in the running interval, never below zero. With 600 s and 475 s passed, r is
        // 125 and the clock reads "02:05". Minutes aren't split into hours, so 7200 s reads
        // "120:00".
        const double r = std::max(0.0, Interval() - e);
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(std::floor(r / 60.0)),
                      static_cast<int>(std::floor(std::fmod(r, 60.0))));
        SetText(_timeLeftText, TranslateTerm(localization, "Main/NextReward", clock));
    } else {
        SetText(_timeLeftText, "");
    }
    // Availability comes before the wait: without an ad to show, the text says so even if the ad
    // period is over.
    if (!AdAvailable()) {
        SetText(_timeLeftAdRewardedText, NoAdText);
        SetInteractable(_rewardedAdButton, false);
        return;
    }
    const engine::TimeSpan w = GetTimeForNextAd();
    if (w.ticks <= 0) {
        SetText(_timeLeftAdRewardedText, "");
        SetInteractable(_rewardedAdButton, true);
        return;
    }
    // Whole seconds with the fraction dropped, in hours, minutes and seconds without leading
    // zeros: 3725 s reads "1:2:5". The button waits for the remaining ticks to run out, not for
    // the text to reach zero.
    const std::int64_t s = w.ticks / engine::TimeSpan::TicksPerSecond;
    const std::string clock =
        std::to_string(s / 3600) + ":" + std::to_string((s / 60) % 60) + ":" + std::to_string(s % 60);
    SetText(_timeLeftAdRewardedText, TranslateTerm(localization, "Main/NextAd", clock));
    SetInteractable(_rewardedAdButton, false);
}

void DailyrewardPopup::EngageMachine() {
    engine::Log::Info("Tovo.Daily.EngageMachine 1");
    if (DailyTriesLeft() <= 0) return;
    // A machine still busy with a draw keeps the try.
    if (slotMachine && slotMachine->IsDrawing()) return;
    engine::Log::Info("Tovo.Daily.EngageMachine 2");
    ShowClaimButton(false);
    engine::Log::Info("Tovo.Daily.EngageMachine 3");
    // Has to follow ShowClaimButton, which hides fast forward in both of its modes; the other way
    // round the button would stay hidden during the draw.
    ShowFastForward(true);
    engine::Log::Info("Tovo.Daily.EngageMachine 4");
    const bool started = slotMachine && slotMachine->Engage();
    engine::Log::Info("Tovo.Daily.EngageMachine 5");
    if (!started) {
        // Undoes the whole switch, fast forward included; no try has been taken yet.
        ShowClaimButton(true);
        return;
    }
    SetDailyTriesLeft(DailyTriesLeft() - 1);
    engine::Log::Info("Tovo.Daily.EngageMachine 6");
    UpdateUI();
    engine::Log::Info("Tovo.Daily.EngageMachine 7");
    Tovo::AnalyticsController::CustomEvent("DailyEngageMachine");
}

void DailyrewardPopup::ShowClaimButton(bool bon) {
    // Both modes go through here, so the exit button and the Android back key agree: neither can
    // close the popup while a draw has the buttons hidden.
    SetShownButton(_engageButton, bon);
    SetInteractable(_shopButton, bon);
    SetShownButton(_exitButton, bon);
    if (_timeLeftText) _timeLeftText->gameObject()->SetActive(bon);
    ShowFastForward(false);
    canAndroidBackClosePopup = bon;
}

void DailyrewardPopup::ShowFastForward(bool bshow) {
    SetShownButton(_fastForwardButton, bshow);
}

void DailyrewardPopup::OnFastForward() {
    if (slotMachine) slotMachine->FastForward();
}

void DailyrewardPopup::ShowRewardedAd() {
    IDailyRewardedAds* a = ads.Get();
    if (a == nullptr || !a->IsRewardedAvailable()) {
        UpdateUI();
        return;
    }
    // The ad may finish after the popup is gone, so the callback holds a reference and tests it
    // first.
    a->ShowRewardedAd([popup = engine::Ref<DailyrewardPopup>(this)](bool success) {
        if (popup) popup->VideoCompleted(success);
    });
}

// An ad that grants nothing changes neither the tries nor the ad clock, so the player can try
// again without a wait.
void DailyrewardPopup::VideoCompleted(bool reward) {
    if (!reward) return;
    // Not capped: 8 tries with a maximum of 10 become 13, and the refill leaves them there until
    // play brings them below the maximum.
    SetDailyTriesLeft(DailyTriesLeft() + 5);
    PlayerPrefsTovo::SetLong(Keys::DailyReward_LastAdSeen, engine::Clock::Now().ticks);
    UpdateUI();
}

void DailyrewardPopup::RewardGiven(int32_t) {}

void DailyrewardPopup::OnDrawEnded() {
    if (IsShowing()) ShowClaimButton(true);
}

void DailyrewardPopup::ClaimRewards() {
    if (ClaimRewardsStatic()) UpdateUI();
}

}  // namespace Glyphor
