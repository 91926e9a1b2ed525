/*
 * Runs two claim popups, one for the week's reward and one for a new class, over owed rewards kept
 * in shared board state. UpdateUI only reads what is owed and fills in the texts. A claim takes
 * the reward, clears it, credits it and then starts the coin flight, in that order, so a second
 * press finds nothing to pay.
 */
#include "game/boards/RewardPopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boards/BoardEventManager.h"
#include "game/boards/BoardsState.h"
#include "game/boards/FakeLeaderboardDataController.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

namespace {
void SetOnly(std::vector<engine::Ref<engine::GameObject>>& list, int pos) {
    // A position past the end leaves the pictures as they are, while a negative one matches none
    // and turns them all off. With 4 pictures, 2 shows the third and 4 changes nothing.
    if (list.empty() || pos >= static_cast<int>(list.size())) return;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(static_cast<int>(i) == pos);
}

void FlyCoins(int amount, engine::Vector3 origin, int count, float scale) {
    if (IRewardCoins* counter = SceneRewardCoins()) {
        // The coins must already be credited, because the start is worked back from the balance:
        // with 150 coins after a gain of 50, the counter runs from 100 to 150. Without a counter
        // in the scene only the animation is lost.
        const int balance = PlayerProfile::Coins();
        counter->AnimateCoins(balance - amount, balance, origin, count, 1.5f, scale);
    }
}
}  // namespace

void Popup_WeekRewards::Start() {
    if (_claimButton) _claimButton->onClick.AddListener(this, [this] { OnClaimButton(); });
    if (localization != nullptr) localization->OnLocalize.Add(this, &Popup_WeekRewards::OnLocalize);
}

void Popup_WeekRewards::OnDestroy() {
    if (localization != nullptr) localization->OnLocalize.Remove(this, &Popup_WeekRewards::OnLocalize);
}

void Popup_WeekRewards::UpdateUI() {
    const std::optional<WeekReward> owed = BoardEventManager::OwedWeekReward();
    // With nothing owed, a default reward still supplies the tier and place for the texts, while
    // coins and stars show 0.
    const WeekReward shown = owed.value_or(WeekReward{});
    coins = owed ? shown.coins : 0;
    stars = owed ? shown.stars : 0;
    SetText(_tierText, TranslateTerm(localization, "Main/Tier", std::to_string(shown.tier + 1)));
    // Places count from 0, so place 0 reads as rank 1; the picture lists below take the raw place
    // as their index.
    SetText(_rankText, TranslateTerm(localization, "Main/Rank", std::to_string(shown.place + 1)));
    SetText(_coinsText, std::to_string(coins));
    SetText(_starsText, std::to_string(stars));
    SetRewardImage(shown.place);
    SetMedalmage(shown.place);
}

void Popup_WeekRewards::OnClaimButton() {
    // Asks for the owed reward again instead of paying from coins and stars, which are only copies
    // for display and keep their values after a claim.
    const std::optional<WeekReward> owed = BoardEventManager::OwedWeekReward();
    if (!owed) return;
    const WeekReward reward = *owed;
    BoardEventManager::ClearOwedWeekReward();
    CreditCoins(reward.coins);
    GameController::AddScoreGlobal(reward.stars, true);
    // The empty test comes first because front() on an empty vector is undefined. Without a
    // picture the flight starts at the zero vector.
    const engine::Vector3 origin = !_rewardImages.empty() && _rewardImages.front()
                                       ? _rewardImages.front()->transform()->position()
                                       : engine::Vector3{};
    FlyCoins(reward.coins, origin, 10, 1.0f);
}

void Popup_WeekRewards::SetRewardImage(int pos) {
    SetOnly(_rewardImages, pos);
}

void Popup_WeekRewards::SetMedalmage(int pos) {
    SetOnly(_medalImages, pos);
}

void Popup_TierReward::Start() {
    if (_claimButton) _claimButton->onClick.AddListener(this, [this] { OnClaimButton(); });
    if (localization != nullptr) localization->OnLocalize.Add(this, &Popup_TierReward::OnLocalize);
}

void Popup_TierReward::OnDestroy() {
    if (localization != nullptr) localization->OnLocalize.Remove(this, &Popup_TierReward::OnLocalize);
}

void Popup_TierReward::UpdateUI() {
    const int k = FakeLeaderboardDataController::GetPlayerTier();
    const int reward = BoardsState::Current().tierReward.value_or(0);
    SetText(_tierText, TranslateTerm(localization, "Main/YourNewClass", std::to_string(k)));
    SetText(_rewardText, GainText(reward));
}

void Popup_TierReward::OnClaimButton() {
    // A reference into the shared state, so the reset below clears the stored reward itself. The
    // amount has to be copied out before that.
    std::optional<int>& owed = BoardsState::Current().tierReward;
    if (!owed) return;
    const int reward = *owed;
    owed.reset();
    CreditCoins(reward);
    FlyCoins(reward, _coinSpawn ? _coinSpawn->position() : engine::Vector3{}, 5, 2.0f);
}

}  // namespace Glyphor
