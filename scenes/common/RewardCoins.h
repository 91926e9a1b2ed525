#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace Glyphor {
class CoinController;
}

namespace scenes {

/// The coin counter as the end-of-level popups see it.
class RewardCoins : public engine::Behaviour, public Glyphor::IRewardCoins {
public:
    engine::Ref<Glyphor::CoinController> counter;

    void AnimateCoins(int fromCoins, int toCoins, engine::Vector3 origin, int coinCount, float duration,
                      float scale) override;
    void AwardCoins(int amount, engine::Vector3 origin, int coinCount) override;
    void SetCoinsText(int coins) override;
};

}  // namespace scenes
