/*
 * Decides whether the rate prompt may appear and records what came of it. MayShow is a pure rule
 * over values that TryShowRatePopup reads from the saved preferences, the clock and the remote
 * settings. Both click handlers write the same "rated" key, which ends the prompts.
 */
#include "game/startup/AppRateComponent.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "game/framework/PopupManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Tovo {

namespace {
constexpr std::int64_t kTicksPerDay = 864000000000;
}

bool RatePromptRule::MayShow(bool hasRated, std::int64_t lastShownTicks, std::int64_t nowTicks,
                             int daysBetween) {
    if (hasRated) return false;
    if (nowTicks < lastShownTicks) return true;
    // Fractions of a day count: with a gap of 3 days, 2.9 days is refused and 3.0 passes. With no
    // stored date the last time is 0, so the elapsed time is the whole clock value.
    const double days = static_cast<double>(nowTicks - lastShownTicks) / static_cast<double>(kTicksPerDay);
    return days >= static_cast<double>(daysBetween);
}

bool AppRateComponent::TryShowRatePopup() {
    // The presence of the key is what counts, not its value.
    const bool rated = PlayerPrefsTovo::HasKey(SaveContainer::RateApp_HasRated);
    const std::int64_t last = PlayerPrefsTovo::GetLong(SaveContainer::RateApp_LastDate, 0);
    const std::int64_t now = engine::Clock::NowTicks();
    if (!RatePromptRule::MayShow(rated, last, now, Firebase_RemoteConfig::DaysBetweenRateApp)) return false;
    PlayerPrefsTovo::SetLong(SaveContainer::RateApp_LastDate, now);
    if (zentu::PopupManager* popups = zentu::PopupManager::Instance()) popups->Show(PopupId);
    return true;
}

void AppRateComponent::OnClickRatePopup() {
    PlayerPrefsTovo::SetInt(SaveContainer::RateApp_HasRated, 1);
    engine::Application::OpenURL(StorePage());
}

void AppRateComponent::OnClickRateBelowMin() {
    PlayerPrefsTovo::SetInt(SaveContainer::RateApp_HasRated, 1);
}

std::string AppRateComponent::StorePage() {
    return "market://details?id=" + engine::Application::identifier();
}

}  // namespace Tovo
