/*
 * Starts the analytics kit and gates what is sent to it. Init asks the kit to check its
 * dependencies; the answer is posted to the main thread, where success opens the gate, starts the
 * remote settings and then runs the cloud check, whose end raises OnCloudChecked. A start carries
 * the generation number it began with, and Reset raises that number, so late answers of an earlier
 * start go unheard.
 */
#include "game/services/Firebase_Analytics.h"

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/ServiceKits.h"
#include "kits/Analytics.h"

namespace Tovo {

namespace {

// A completion of a start before `Reset` in this context belongs to a finished run.
struct Generation {
    unsigned value = 0;
};
unsigned& CurrentGeneration() {
    return engine::ContextState<Generation>().value;
}

// The number is compared again here because the cloud check may end long after the dependency
// answer, with a Reset in between.
void RaiseCloudChecked(unsigned run) {
    if (run == CurrentGeneration()) Firebase_Analytics::OnCloudChecked.Invoke();
}

void OnDependencies(unsigned run, kits::DependencyStatus status) {
    const std::string name(kits::DependencyStatusName(status));
    engine::Log::Info("Tovo.Firebase InitFirebase 2 " + name);
    if (status != kits::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: " + name);
        RaiseCloudChecked(run);
        return;
    }
    engine::Log::Info("Tovo.Firebase Initialized");
    // Set before the remote settings start, so that events sent from then on pass the test in
    // CustomEvent.
    Firebase_Analytics::FirebaseAvailable = true;
    Firebase_RemoteConfig::Init();
    const auto& check = ServiceKits::Current().cloudStartupCheck;
    if (check) {
        check([run] { RaiseCloudChecked(run); });
    } else {
        RaiseCloudChecked(run);
    }
}

}  // namespace

void Firebase_Analytics::Init() {
    engine::Log::Info("Tovo.Firebase InitFirebase 1 ");
    // For example, a start takes 0, Reset makes the counter 1, and an answer still holding 0 is
    // dropped.
    const unsigned run = CurrentGeneration();
    kits::Analytics* kit = ServiceKits::Current().analytics;
    try {
        // A missing kit takes the same route as one that throws: a warning, then OnCloudChecked
        // raised before Init returns, so subscribers must be in place by then.
        if (kit == nullptr) throw kits::AnalyticsStartError("no analytics kit");
        kit->CheckAndFixDependenciesAsync(
            [run, post = ServiceKits::MainThreadPoster()](kits::DependencyStatus status) {
                post([run, status] {
                    // Tested inside the posted call, since Reset can run between the posting and
                    // this point.
                    if (run == CurrentGeneration()) OnDependencies(run, status);
                });
            });
    } catch (const std::exception&) {
        engine::Log::Warning("FAILED TO INIT FIREBASE");
        RaiseCloudChecked(run);
    }
}

void Firebase_Analytics::CustomEvent(std::string_view name, std::string_view parameter,
                                     std::string_view value) {
    kits::Analytics* kit = ServiceKits::Current().analytics;
    if (!FirebaseAvailable || kit == nullptr) return;
    // With an empty parameter the value is ignored.
    if (parameter.empty()) {
        kit->LogEvent(name);
    } else {
        kit->LogEvent(name, {{std::string(parameter), std::string(value)}});
    }
}

void Firebase_Analytics::CustomEvent_KID(std::string_view name) {
    CustomEvent(name, "", "");
}

void Firebase_Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    kits::Analytics* kit = ServiceKits::Current().analytics;
    if (FirebaseAvailable && kit != nullptr) kit->SetUserProperty(name, value);
}

void Firebase_Analytics::Reset() {
    if (!engine::HasContext()) return;  // a new context starts afresh anyway
    OnCloudChecked.Clear();
    FirebaseAvailable = false;
    ++CurrentGeneration();
}

}  // namespace Tovo
