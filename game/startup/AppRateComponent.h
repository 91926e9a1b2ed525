#pragma once

#include <cstdint>

#include "game/framework/SingletonComponent.h"
#include "game/menus/ScreenIds.h"

namespace Tovo {

/// When the rate prompt may appear: never after a rating; otherwise once at least `daysBetween`
/// days have passed since the last prompt. A clock set back before the last prompt counts as time
/// passed, so a changed date cannot keep the prompt away for good.
struct RatePromptRule {
    static bool MayShow(bool hasRated, std::int64_t lastShownTicks, std::int64_t nowTicks, int daysBetween);
};

/// The rate prompt's rule and what follows a rating: the store page at or above the threshold,
/// and never being asked again either way.
class AppRateComponent : public zentu::SingletonComponent<AppRateComponent> {
public:
    static constexpr const char* PopupId = Glyphor::PopupIds::RateApp;

    /// Shows the prompt when the rule allows, stamping the date; true when shown.
    bool TryShowRatePopup();
    /// Stores the rating and opens the store page.
    void OnClickRatePopup();
    void OnClickRateBelowMin();
    void ShowNativeRate() {}
    /// The store page of the application: "market://details?id=" and its identifier.
    static std::string StorePage();
};

}  // namespace Tovo
