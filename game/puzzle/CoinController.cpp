/*
 * Moves the coin counter towards a balance that has already been credited. A burst queues one
 * counter value per coin and hands the coins to the path mover spawner; each landing then takes
 * the oldest value from the shared queue and shows it. The profile remains the source of truth, so
 * the landing that empties the queue shows the balance as it is at that moment.
 */
#include "game/puzzle/CoinController.h"

#include <algorithm>
#include <charconv>

#include "engine/core/RectTransform.h"
#include "engine/data/Rounding.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PathMoverComponent.h"
#include "game/puzzle/PathMoverSpawner.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

namespace {

/// `value` with at most `decimals` decimals, trailing zeros and a bare point dropped.
std::string Decimals(float value, int decimals) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string text(buf, result.ptr);
    // Only text with a point is trimmed, so "100" keeps its zeros while "1.500" becomes "1.5" and
    // "2.000" becomes "2".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

std::string CoinController::FormatCoins(std::int64_t value) {
    // The largest unit is tested first: 1,234,567 divides to 1.234567 and shows as "1.235M".
    if (value >= 1000000000) return Decimals(static_cast<float>(static_cast<double>(value) / 1e9), 3) + "B";
    if (value >= 1000000) return Decimals(static_cast<float>(static_cast<double>(value) / 1e6), 3) + "M";
    if (value < 100000) return std::to_string(value);
    return Decimals(static_cast<float>(static_cast<double>(value) / 1e3), 1) + "k";
}

void CoinController::Start() {
    // The event belongs to the class, not to a burst, so landings and queued values are matched by
    // order alone.
    PathMoverComponent::OnCoinFinishedPath.Add(this, &CoinController::OnCoinLanded);
}

void CoinController::AnimateCoins(int fromCoinAmount, int, const std::vector<engine::Vector3>& fromRects,
                                  float time, float scale) {
    const int end = PlayerProfile::Coins();
    const int n = static_cast<int>(fromRects.size());
    if (n == 0) {
        SetCoinsText(end);
        return;
    }
    PlayViewSound(playSound, "coins-awarded");
    const double from = fromCoinAmount;
    for (int i = 1; i <= n; ++i) {
        const double share = std::min(1.0, std::max(0.0, static_cast<double>(i) / n));
        // From 100 to a balance of 200 with four coins this queues 125, 150, 175 and 200; the last
        // entry is the balance itself, free of rounding.
        newCoinValues.push_back(i == n ? end : engine::RoundHalfEvenToInt(from + (end - from) * share));
    }
    engine::Vector3 target;
    if (engine::Transform* to = animateTo.Get()) target = to->position();
    if (PathMoverSpawner* spawner = PathMoverSpawner::Instance())
        spawner->BurstSpawnTimed(fromRects, target, n, time, scale);
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount,
                                  const std::vector<engine::RectTransform*>& fromRects, float time,
                                  float scale) {
    std::vector<engine::Vector3> positions;
    positions.reserve(fromRects.size());
    // A null rect is left out, so fewer coins fly and the steps between counter values grow.
    for (engine::RectTransform* rt : fromRects)
        if (rt != nullptr) positions.push_back(rt->position());
    AnimateCoins(fromCoinAmount, toCoinAmount, positions, time, scale);
}

void CoinController::AwardCoins(int amount, engine::Vector3 startLocation, int spawncount) {
    const int before = PlayerProfile::Coins();
    // The credit leaves the display alone (the false), otherwise the counter would jump to the new
    // balance before the first coin lands.
    if (GameController::Exists())
        GameController::Instance()->GiveCoins(amount, false);
    else
        PlayerProfile::SetCoins(PlayerProfile::CoinSum(before, amount));
    const int after = PlayerProfile::Coins();
    // A negative count becomes zero, which makes the call below show the balance at once.
    std::vector<engine::Vector3> positions(static_cast<std::size_t>(std::max(0, spawncount)), startLocation);
    AnimateCoins(before, after, positions, 1.5f, 2.0f);
}

void CoinController::OnCoinLanded(engine::Vector2) {
    if (newCoinValues.empty()) return;
    const int queued = newCoinValues.front();
    newCoinValues.pop_front();
    // Coins spent while others fly must not show as still there, and the last coin settles on the
    // balance as it is now rather than as it was when the award started.
    const int balance = PlayerProfile::Coins();
    // With 150 queued but only 120 left after a purchase, 120 is shown.
    SetCoinsText(newCoinValues.empty() ? balance : std::min(queued, balance));
}

void CoinController::SetCoinsText(int coins, bool) {
    if (engine::Text* text = coinsText.Get()) text->SetText(FormatCoins(coins));
}

void CoinController::UpdateTextToCurrentCoins() {
    if (engine::Text* text = coinsText.Get()) text->SetText(std::to_string(PlayerProfile::Coins()));
}

void CoinController::ShowCoinDisplay() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->blocksRaycasts = true;
    }
}

void CoinController::HideCoinDisplay() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->blocksRaycasts = false;
    }
}

}  // namespace Glyphor
