/*
 * Helpers for the end-of-level popups: translated text, views that may be unset, coin credits, and
 * the timed parts of the display. Popups reach the coin counter through IRewardCoins, which an
 * adapter here forwards to the scene's CoinController. Crediting does not depend on that counter:
 * CreditCoins goes through the GameController or, without one, writes to the player's profile.
 * FillProgress is a routine that its caller awaits, so what follows it starts once the bar is
 * full.
 */
#include "game/puzzle/LevelCompletePopupViews.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"
#include "engine/loc/Localization.h"
#include "engine/loc/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/CategoryInfo.h"
#include "game/framework/GameUtilities.h"
#include "game/framework/TimerComponent.h"
#include "game/puzzle/CoinController.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
CoinController* TheCoinController() { return CoinController::Instance(); }

}  // namespace

std::string TranslateTerm(const engine::Localization* localization, std::string_view term) {
    return localization != nullptr ? localization->Translate(term) : std::string(term);
}

// Without a localization the key itself is formatted, so a key that has no "{0}" comes back
// without the argument.
std::string TranslateTerm(const engine::Localization* localization, std::string_view term,
                          const std::string& arg0) {
    const std::string arguments[] = {arg0};
    return engine::FormatText(TranslateTerm(localization, term), arguments);
}

namespace {

// Holds no state and looks the controller up on each call, so a pointer kept by a popup still
// works after the controller has gone or been replaced.
class CoinControllerCoins final : public IRewardCoins {
public:
    void AnimateCoins(int fromCoins, int toCoins, engine::Vector3 origin, int coinCount, float duration,
                      float scale) override {
        if (CoinController* c = TheCoinController()) {
            // The controller takes one start position per coin, here the same for all. `coinCount`
            // must not be negative, since the cast would turn it into a huge size.
            c->AnimateCoins(fromCoins, toCoins,
                            std::vector<engine::Vector3>(static_cast<std::size_t>(coinCount), origin),
                            duration, scale);
        }
    }
    void AwardCoins(int amount, engine::Vector3 origin, int coinCount) override {
        if (CoinController* c = TheCoinController()) {
            c->AwardCoins(amount, origin, coinCount);
        } else {
            // The player is owed the coins even when there is no counter to fly them to.
            CreditCoins(amount);
        }
    }
    void SetCoinsText(int coins) override {
        if (CoinController* c = TheCoinController()) c->SetCoinsText(coins);
    }
};

}  // namespace

// One adapter serves all callers, who do not own it. Null tells them to skip the flight or to
// credit the coins themselves.
IRewardCoins* SceneRewardCoins() {
    static CoinControllerCoins adapter;
    return TheCoinController() != nullptr ? &adapter : nullptr;
}

void CreditCoins(int amount) {
    // Zero and negative amounts are dropped, so this cannot be used to take coins away.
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

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string GainText(int amount) {
    // Appended rather than "+" + text: GCC 12 warns falsely (-Wrestrict) on that form in release.
    std::string text = "+";
    text.append(std::to_string(amount));
    return text;
}

void LoadCategoryBackground(CategoryInfo* category, const engine::Ref<engine::Image>& image) {
    if (category == nullptr || !image) return;
    // The sprite may arrive after this function has returned, so the callback keeps its own Ref
    // and checks it again, along with the sprite, before setting anything.
    engine::Ref<engine::Image> target = image;
    category->GetBackgroundAsync(
        [target](std::shared_ptr<engine::Sprite> sprite) {
            if (target && sprite) target->SetSprite(std::move(sprite));
        },
        false);
}

void ShowProgressRows(const engine::Ref<engine::Text>& categoryText,
                      const engine::Ref<engine::Slider>& progressSlider,
                      const engine::Ref<engine::Text>& extraWordsText,
                      engine::GameObject* extraWordsContainer, bool showProgress, bool showExtra) {
    ShowObject(categoryText, showProgress);
    ShowObject(progressSlider, showProgress);
    ShowObject(extraWordsText, showExtra);
    SetShown(extraWordsContainer, showExtra);
}

// With automatic continuing off, the timer's object is hidden and no countdown starts, which
// leaves the popup waiting for the player.
void StartContinueTimer(const engine::Ref<UI_ContinueTimerComponent>& timer) {
    if (!timer) return;
    if (Tovo::Firebase_RemoteConfig::AutoContinueLevels) {
        timer->gameObject()->SetActive(true);
        timer->StartTimer();
    } else {
        timer->gameObject()->SetActive(false);
    }
}

// The slider is held by value because the routine outlives the call that created it. If the slider
// is unset the timing still runs in full, so the caller's next steps are not brought forward.
engine::Routine FillProgress(engine::Ref<engine::Slider> slider, float delay, float from, float to) {
    co_await engine::WaitForSeconds{delay};
    double start = GameUtilities::SystemTimeInMilliseconds();
    while (GameUtilities::SystemTimeInMilliseconds() - start < 500.0) co_await engine::NextFrame{};
    start = GameUtilities::SystemTimeInMilliseconds();
    for (;;) {
        const double remaining = 500.0 - (GameUtilities::SystemTimeInMilliseconds() - start);
        // The fill follows elapsed time and not the frame count, so slow frames do not lengthen
        // it. After 200 ms, 300 remain and t is 0.4: a bar going from 0.276 to 0.3665 stands at
        // 0.3122. The clamp keeps a late frame from overshooting.
        const float t = std::clamp(static_cast<float>(1.0 - remaining / 500.0), 0.0f, 1.0f);
        if (slider) slider->SetValueWithoutNotify(from + (to - from) * t);
        // Tested after the value is set, so the last pass has t = 1 and leaves the bar at its end
        // value.
        if (remaining <= 0.0) break;
        co_await engine::NextFrame{};
    }
}

}  // namespace Glyphor
