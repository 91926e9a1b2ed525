#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Localization;
class Slider;
class Text;
}  // namespace engine

class UI_ContinueTimerComponent;

namespace Glyphor {

class CategoryInfo;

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

/// Shows or hides the object of a component that may be unset.
template <class T>
void ShowObject(const engine::Ref<T>& component, bool shown) {
    if (component) SetShown(component->gameObject(), shown);
}

/// Sets the text of a label that may be unset.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
/// "+n", the form gains are shown in.
std::string GainText(int amount);

/// Loads the landmark's background into `image` once it arrives; nothing without either.
void LoadCategoryBackground(CategoryInfo* category, const engine::Ref<engine::Image>& image);

/// Shows the progress rows (label and bar) and the extra-word rows of an end-of-level popup.
void ShowProgressRows(const engine::Ref<engine::Text>& categoryText,
                      const engine::Ref<engine::Slider>& progressSlider,
                      const engine::Ref<engine::Text>& extraWordsText,
                      engine::GameObject* extraWordsContainer, bool showProgress, bool showExtra);

/// Runs the continue countdown when levels continue by themselves, else hides it.
void StartContinueTimer(const engine::Ref<UI_ContinueTimerComponent>& timer);

/// Waits `delay` seconds and half a second of wall-clock time, then fills the bar from `from` to
/// `to` over half a second of wall-clock time.
engine::Routine FillProgress(engine::Ref<engine::Slider> slider, float delay, float from, float to);

}  // namespace Glyphor
