/*
 * Starts the attribution kit when the remote setting asks for it, then passes on the highest
 * level, ad revenue and named events. The component's `Start` subscribes to the revenue and
 * gameplay events, whose handlers feed the static reporting methods. Properties, events and
 * revenue are silently dropped while the kit is missing or not initialised; consent changes need
 * only a kit.
 */
#include "game/services/SingularController.h"

#include <charconv>

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/ServiceKits.h"
#include "game/startup/StartupSeams.h"
#include "kits/Attribution.h"

namespace Tovo::Attribution {
namespace {

// Kept per engine context, so an `Initialize` in one context does not call another's listeners.
struct SingularState {
    engine::Event<> onInitializeComplete;
};

kits::Attribution* Kit() {
    return ServiceKits::Current().attribution;
}

bool KitInitialized() {
    kits::Attribution* kit = Kit();
    return kit != nullptr && kit->Initialized();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

engine::Event<>& SingularController::OnInitializeComplete() {
    return engine::ContextState<SingularState>().onInitializeComplete;
}

void SingularController::Initialize() {
    // Read at the moment of the call: a remote value that arrives later has an effect only if
    // `Initialize` runs again.
    const bool use = Firebase_RemoteConfig::USE_SINGULAR;
    engine::Log::Info(std::string("SingularController: Initialize useSingular:") + TrueFalse(use) +
                      " Initialized: " + TrueFalse(KitInitialized()));
    if (!KitInitialized() && use) {
        // Consent is sent only after a successful start. When the kit is already initialised this
        // whole step is skipped, so a later change of consent has to go through `SetConsent`.
        if (kits::Attribution* kit = Kit(); kit != nullptr && kit->Start())
            SetConsent(StartupSeams::UserConsent());
    }
    OnInitializeComplete().Invoke();
}

void SingularController::SetConsent(bool consent) {
    if (consent) {
        EnableTracking();
        engine::Log::Info("SingularController: EnableTracking");
    } else {
        DisableTracking();
        engine::Log::Info("SingularController: DisableTracking");
    }
}

void SingularController::EnableTracking() {
    if (kits::Attribution* kit = Kit()) {
        kit->LimitDataSharing(false);
        kit->TrackingOptIn();
    }
}

void SingularController::DisableTracking() {
    if (kits::Attribution* kit = Kit()) kit->LimitDataSharing(true);
}

void SingularController::UpdateMaxLevel(int level) {
    SetGlobalProperty("MaxLevel", std::to_string(level));
}

void SingularController::UpdateTotalAdRevenue(double amount) {
    char text[64];
    // `to_chars` writes no terminating zero, so the view's length comes from the returned end. Its
    // shortest form of a double, such as 12.5, fits easily in 64 characters.
    auto end = std::to_chars(text, text + sizeof text, amount).ptr;
    SetGlobalProperty("AdRevenue", std::string_view(text, static_cast<std::size_t>(end - text)));
}

void SingularController::SetGlobalProperty(std::string_view key, std::string_view value) {
    if (KitInitialized()) Kit()->SetGlobalProperty(key, value);
}

void SingularController::LogEvent(std::string_view name,
                                  const std::optional<std::map<std::string, std::string>>& parameters) {
    if (!KitInitialized()) return;
    // Absent parameters are sent as an empty map.
    Kit()->Event(name, parameters.value_or(std::map<std::string, std::string>{}));
}

void SingularController::OnGameplayAction(Glyphor::GameplayEvents event, const std::any&) {
    if (event == Glyphor::GameplayEvents::GAME_STARTED) UpdateMaxLevel(PlayerProfile::MaxLevel());
}

void SingularController::TotalRevenueUpdated(std::string_view, double newRevenue, double totalRevenue) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts; in
    // those cases the total is not updated either.
    if (!(newRevenue > 0.0)) return;
    UpdateTotalAdRevenue(totalRevenue);
    if (KitInitialized()) Kit()->AdRevenue("Applovin", "USD", newRevenue);
}

void SingularController::Start() {
    auto& revenue = StartupSeams::Current().totalAdRevenueUpdated;
    // Removing before adding keeps a repeated `Start` from registering the same handler twice,
    // which would report each revenue record twice.
    revenue.Remove(this, &SingularController::TotalRevenueUpdated);
    revenue.Add(this, &SingularController::TotalRevenueUpdated);
    Glyphor::GameplayEventStream::OnGameplayAction.Remove(this, &SingularController::OnGameplayAction);
    Glyphor::GameplayEventStream::OnGameplayAction.Add(this, &SingularController::OnGameplayAction);
    if (bAutoStart) Initialize();
}

// Both subscriptions hold `this`, so they must go before the component does.
void SingularController::OnDestroy() {
    StartupSeams::Current().totalAdRevenueUpdated.Remove(this, &SingularController::TotalRevenueUpdated);
    Glyphor::GameplayEventStream::OnGameplayAction.Remove(this, &SingularController::OnGameplayAction);
}

}  // namespace Tovo::Attribution
