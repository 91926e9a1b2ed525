#include "game/puzzle/LevelCompletePopupViews.h"

#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/loc/TextFormat.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

std::string TranslateTerm(const engine::Localization* localization, std::string_view term) {
    return localization != nullptr ? localization->Translate(term) : std::string(term);
}

std::string TranslateTerm(const engine::Localization* localization, std::string_view term, const std::string& arg0) {
    const std::string arguments[] = {arg0};
    return engine::FormatText(TranslateTerm(localization, term), arguments);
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
