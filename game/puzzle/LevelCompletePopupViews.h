#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Localization;
}  // namespace engine

namespace Glyphor {

/// The coin counter as the end-of-level popups drive it; the coin controller implements it.
class IRewardCoins {
public:
    virtual ~IRewardCoins() = default;
    /// Flies `coinCount` coins from `origin` while the counter counts from `fromCoins` up to the
    /// balance at the call over `duration` seconds. Credits nothing.
    virtual void AnimateCoins(int fromCoins, int toCoins, engine::Vector3 origin, int coinCount,
                              float duration, float scale) = 0;
    /// Credits `amount` at once, then flies `coinCount` coins from `origin` into the counter.
    virtual void AwardCoins(int amount, engine::Vector3 origin, int coinCount) = 0;
    /// Shows the balance at once, without animation.
    virtual void SetCoinsText(int coins) = 0;
};

/// A rewarded ad as the reward popups ask for one; the ads layer implements it.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    /// Shows a rewarded ad; `onComplete` hears once whether it granted its reward. When no ad can be
    /// shown it may never be called.
    virtual void ShowRewardedAd(std::function<void(bool success)> onComplete) = 0;
};

/// The translation of a term, or the term itself without a localisation library.
std::string TranslateTerm(const engine::Localization* localization, std::string_view term);
/// The translation of a term with "{0}" replaced by the argument.
std::string TranslateTerm(const engine::Localization* localization, std::string_view term,
                          const std::string& arg0);

/// The scene's coin controller as the popups drive it, or null when there is none.
IRewardCoins* SceneRewardCoins();

/// Credits coins to the player without animation: through the game controller when there is one.
void CreditCoins(int amount);

/// Shows or hides an object that may be unset.
void SetShown(engine::GameObject* object, bool shown);

}  // namespace Glyphor
