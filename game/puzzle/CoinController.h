#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/SingletonComponent.h"
#include "game/puzzle/PuzzleViews.h"
#include "game/puzzle/ViewSound.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Glyphor {

/// The on-screen coin counter. Coins are credited first; an award then flies one coin per source to
/// the counter, which steps up as each lands and ends on the player's balance.
class CoinController : public SingletonComponent<CoinController>, public ICoinController {
public:
    engine::Ref<engine::Text> coinsText;
    /// Where coins fly to (the counter's coin icon).
    engine::Ref<engine::Transform> animateTo;
    /// Shows or hides the whole display; optional.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Counter values waiting for coins still in flight, first in first out; shared by all bursts.
    std::deque<int> newCoinValues;

    /// Plays a sound by id; unset goes through the sound manager.
    SoundHook playSound;

    /// Flies one coin from each world position to the counter, which counts from `fromCoinAmount` up
    /// to the balance read now; `toCoinAmount` is not read. With no position nothing flies and the
    /// counter shows the balance at once.
    void AnimateCoins(int fromCoinAmount, int toCoinAmount, const std::vector<engine::Vector3>& fromRects,
                      float time, float scale);
    /// The same from the world positions of rects.
    void AnimateCoins(int fromCoinAmount, int toCoinAmount,
                      const std::vector<engine::RectTransform*>& fromRects, float time, float scale);
    /// Credits `amount` (through the game controller when there is one), then flies `spawncount` coins from
    /// `startLocation` (1.5 s, scale 2).
    void AwardCoins(int amount, engine::Vector3 startLocation, int spawncount);
    /// Shows `coins` in the counter format; the second argument is not used.
    void SetCoinsText(int coins, bool subtract = false) override;
    /// Shows the balance as a plain integer.
    void UpdateTextToCurrentCoins();
    void ShowCoinDisplay();
    void HideCoinDisplay();

    /// The counter format: plain below 100,000, then "123.5k", "1.235M", "2B".
    static std::string FormatCoins(std::int64_t value);

protected:
    void Start() override;

private:
    void OnCoinLanded(engine::Vector2 at);
};

}  // namespace Glyphor
