#include "scenes/common/RewardCoins.h"

#include <vector>

#include "game/puzzle/CoinController.h"

namespace scenes {

void RewardCoins::AnimateCoins(int fromCoins, int toCoins, engine::Vector3 origin, int coinCount,
                               float duration, float scale) {
    Glyphor::CoinController* coins = counter.Get();
    if (coins == nullptr) return;
    const std::vector<engine::Vector3> origins(static_cast<std::size_t>(coinCount > 0 ? coinCount : 0),
                                               origin);
    coins->AnimateCoins(fromCoins, toCoins, origins, duration, scale);
}

void RewardCoins::AwardCoins(int amount, engine::Vector3 origin, int coinCount) {
    if (Glyphor::CoinController* coins = counter.Get()) coins->AwardCoins(amount, origin, coinCount);
}

void RewardCoins::SetCoinsText(int coins) {
    if (Glyphor::CoinController* counterView = counter.Get()) counterView->SetCoinsText(coins);
}

}  // namespace scenes
