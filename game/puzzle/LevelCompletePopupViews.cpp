#include "game/puzzle/LevelCompletePopupViews.h"

#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/loc/TextFormat.h"
#include "game/puzzle/CoinController.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

std::string TranslateTerm(const engine::Localization* localization, std::string_view term) {
    return localization != nullptr ? localization->Translate(term) : std::string(term);
}

std::string TranslateTerm(const engine::Localization* localization, std::string_view term,
                          const std::string& arg0) {
    const std::string arguments[] = {arg0};
    return engine::FormatText(TranslateTerm(localization, term), arguments);
}

namespace {

class CoinControllerCoins final : public IRewardCoins {
public:
    void AnimateCoins(int fromCoins, int toCoins, engine::Vector3 origin, int coinCount, float duration,
                      float scale) override {
        if (CoinController* c = CoinController::Instance()) {
            c->AnimateCoins(fromCoins, toCoins,
                            std::vector<engine::Vector3>(static_cast<std::size_t>(coinCount), origin),
                            duration, scale);
        }
    }
    void AwardCoins(int amount, engine::Vector3 origin, int coinCount) override {
        if (CoinController* c = CoinController::Instance()) {
            c->AwardCoins(amount, origin, coinCount);
        } else {
            CreditCoins(amount);
        }
    }
    void SetCoinsText(int coins) override {
        if (CoinController* c = CoinController::Instance()) c->SetCoinsText(coins);
    }
};

}  // namespace

IRewardCoins* SceneRewardCoins() {
    static CoinControllerCoins adapter;
    return CoinController::Instance() != nullptr ? &adapter : nullptr;
}

void CreditCoins(int amount) {
    if (amount <= 0) return;
    if (GameController* controller = GameController::Instance()) {
        controller->GiveCoins(amount, false);
    } else {
        PlayerProfile::SetCoins(PlayerProfile::CoinSum(PlayerProfile::Coins(), amount));
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace Glyphor
