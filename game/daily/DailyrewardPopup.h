#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "game/daily/DailyRewardedAds.h"
#include "game/framework/Popup.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Button;
class Localization;
class Text;
}  // namespace engine

namespace Gizmoria {
class SlotMachine;
}

namespace Glyphor {

/// The daily reward: the ball machine run with tries that refill over time (and five more after a
/// rewarded ad, once per ad period). The tries and their clocks live in the key/value store.
class DailyrewardPopup : public zentu::Popup {
public:
    static constexpr const char* NoAdText = "No ad available.";

    engine::Ref<Gizmoria::SlotMachine> slotMachine;
    engine::Ref<engine::Text> _triesLeftText;
    engine::Ref<engine::Text> _timeLeftText;
    engine::Ref<engine::Text> _timeLeftAdRewardedText;
    engine::Ref<engine::Button> _engageButton;
    engine::Ref<engine::Button> _exitButton;
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<engine::Button> _rewardedAdButton;
    engine::Ref<engine::Button> _fastForwardButton;
    /// The ads layer; unset: no ad is available.
    ViewLink<IDailyRewardedAds> ads;
    engine::Localization* localization = nullptr;

    /// Tries left ("dailytries", default the remote starting count).
    static int DailyTriesLeft();
    static void SetDailyTriesLeft(int tries);
    static int maxtries();
    static int rewardIntervalSecconds();
    /// Start of the running refill interval; before the first refill three intervals ago (not stored).
    static engine::DateTime LastClaimedDate();
    static void SetLastClaimedDate(engine::DateTime date);
    /// Adds the whole intervals passed since `LastClaimedDate`, up to the maximum (tries already above
    /// it stay); true when an interval had passed.
    static bool ClaimRewardsStatic();
    static bool CanWatchRewardedAd();
    /// Time left until an ad may give tries again.
    static engine::TimeSpan GetTimeForNextAd();

    void UpdateUI();
    /// Starts the machine and spends a try, only when the machine really starts a draw.
    void EngageMachine();
    /// The engage, exit and shop buttons, the refill time and the back key; hides fast forward.
    void ShowClaimButton(bool bon);
    void ShowFastForward(bool bshow);
    void OnFastForward();
    void ShowRewardedAd();
    void VideoCompleted(bool reward);
    void RewardGiven(int32_t reward);
    /// The machine's draw has ended (the reward window closed): the buttons come back.
    void OnDrawEnded();
    void ClaimRewards();
    static bool CanClaimReward();
    static bool CanEngage() { return DailyTriesLeft() > 0; }

protected:
    void Start() override;
    void Update() override;
    void OnShowing(const zentu::PopupData& inData) override;

private:
    bool AdAvailable();
};

}  // namespace Glyphor
