/*
 * Merges two start-up signals into one completion, and holds analytics events and user properties
 * back until the kit is available. `Init` subscribes a handler to each signal and then starts the
 * kit; the handlers set their flags, and the one that finds the conditions met raises completion,
 * followed by the waiters. `CustomEvent` and `SetUserProperty` send directly when they can, and
 * otherwise fill the queues and start a poll that empties them later. The flags, queues and poll
 * marker share one per-context `State`, whose generation number ties a poll to the run that
 * started it.
 */
#include "game/services/AnalyticsController.h"

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "game/services/Firebase_Analytics.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/ServiceKits.h"

namespace Tovo {

namespace {

// Game time between two checks for the kit while a poll is running.
constexpr float kReplayPollSeconds = 0.5f;

struct State {
    bool hasinit = false;
    bool remoteConfigInitialized = false;
    bool cloudSavesInitialized = false;
    bool initializeComplete = false;
    // True while a poll is pending, so further queued items join it instead of starting a second
    // one.
    bool runningChecks = false;
    std::vector<PendingCustomEvent> tempCustomEvents;
    std::map<std::string, std::string, std::less<>> tempUserProperties;
    std::vector<std::function<void()>> waiters;
    // Goes up with each `Reset`, which lets a poll scheduled earlier recognise that it is out of
    // date.
    unsigned generation = 0;
};

State& S() {
    return engine::ContextState<State>();
}

void RaiseInitializeComplete() {
    if (S().initializeComplete) return;
    // Set before any handler runs: a nested call then returns at once, and a handler passing work
    // to `WhenInitializeComplete` gets it run directly instead of added to the list.
    S().initializeComplete = true;
    AnalyticsController::OnInitializeComplete.Invoke();
    // The list is moved out first, so the loop does not depend on the shared vector while waiters
    // run arbitrary code. Waiters come after the event's subscribers.
    auto waiters = std::move(S().waiters);
    S().waiters.clear();
    for (auto& waiter : waiters) waiter();
}

void RemoteConfigsInitialized() {
    engine::Log::Info("Tovo.RemoteConfigsInitialized");
    // One refresh is enough, so the handler unsubscribes and later updates do not reach it.
    Firebase_RemoteConfig::RemoteConfigUpdated.Remove(RemoteConfigsInitialized);
    S().remoteConfigInitialized = true;
    // If the cloud check is still running, nothing is raised here; `CloudCheckComplete` then finds
    // this flag set and finishes start-up.
    if (S().cloudSavesInitialized) RaiseInitializeComplete();
}

void CloudCheckComplete() {
    engine::Log::Info("Tovo.CloudCheckComplete");
    Firebase_Analytics::OnCloudChecked.Remove(CloudCheckComplete);
    S().cloudSavesInitialized = true;
    // Without the kit no remote settings will come: start-up is over all the same.
    if (S().remoteConfigInitialized || !Firebase_Analytics::FirebaseAvailable) RaiseInitializeComplete();
}

// Sends whatever waited for the kit, oldest first.
void SendQueued() {
    State& state = S();
    // Both queues are taken into locals before sending, so anything queued meanwhile lands in the
    // emptied members and cannot disturb the loops.
    std::vector<PendingCustomEvent> events = std::move(state.tempCustomEvents);
    std::map<std::string, std::string, std::less<>> properties = std::move(state.tempUserProperties);
    state.tempCustomEvents.clear();
    state.tempUserProperties.clear();
    for (const auto& event : events) {
        Firebase_Analytics::CustomEvent(event.EventAction, event.Parameter, event.ParameterValue);
    }
    for (const auto& [name, value] : properties) Firebase_Analytics::SetUserProperty(name, value);
}

void WaitForFirebaseAndSendProperties(unsigned run) {
    State& state = S();
    // A poll started in generation 0 that wakes after a `Reset` sees 1 and stops, leaving the new
    // run's queues and `runningChecks` alone.
    if (run != state.generation) return;
    if (!Firebase_Analytics::FirebaseAvailable) {
        // When the next check was scheduled, `runningChecks` stays true, because the poll is still
        // alive.
        if (ServiceKits::RunAfterGameTime(kReplayPollSeconds,
                                          [run] { WaitForFirebaseAndSendProperties(run); })) {
            return;
        }
        // Nothing to wait with: stay queued until the next call finds the kit ready.
        state.runningChecks = false;
        return;
    }
    SendQueued();
    state.runningChecks = false;
}

void StartReplay() {
    if (S().runningChecks) return;
    S().runningChecks = true;
    // The first check happens at once, within this call; only the repeats are delayed.
    WaitForFirebaseAndSendProperties(S().generation);
}

}  // namespace

void AnalyticsController::Init() {
    State& state = S();
    if (state.hasinit) return;
    state.hasinit = true;
    // Removing before adding leaves each handler subscribed once, even if it was already
    // registered.
    Firebase_RemoteConfig::RemoteConfigUpdated.Remove(RemoteConfigsInitialized);
    Firebase_Analytics::OnCloudChecked.Remove(CloudCheckComplete);
    Firebase_RemoteConfig::RemoteConfigUpdated.Add(RemoteConfigsInitialized);
    Firebase_Analytics::OnCloudChecked.Add(CloudCheckComplete);
    // Must come after the subscriptions, or a signal raised during this call would be missed.
    Firebase_Analytics::Init();
}

bool AnalyticsController::IsInitializeComplete() {
    return S().initializeComplete;
}

void AnalyticsController::WhenInitializeComplete(std::function<void()> handler) {
    if (!handler) return;
    if (S().initializeComplete) {
        // Runs inside this call, so callers must be ready for the handler to finish before it
        // returns.
        handler();
        return;
    }
    S().waiters.push_back(std::move(handler));
}

bool AnalyticsController::FirebaseAvailable() {
    return Firebase_Analytics::FirebaseAvailable;
}
bool AnalyticsController::AnalyticsActive() {
    return Firebase_Analytics::FirebaseAvailable;
}

void AnalyticsController::CustomEvent(std::string_view name) {
    CustomEvent(name, "", "");
}

void AnalyticsController::CustomEvent(std::string_view name, std::string_view parameter,
                                      std::string_view value) {
    engine::Log::Info("Tovo.Custom Event: " + std::string(name));
    // A standard exception from queuing or sending ends as a warning here and does not reach the
    // game code that reported the event.
    try {
        if (Firebase_Analytics::FirebaseAvailable) {
            // Older queued events go first, so the kit sees them in the order they happened.
            if (!S().tempCustomEvents.empty() || !S().tempUserProperties.empty()) SendQueued();
            Firebase_Analytics::CustomEvent(name, parameter, value);
            return;
        }
        // The views are copied into strings because the caller's text may be gone by the time the
        // queue is sent.
        S().tempCustomEvents.push_back({std::string(name), std::string(parameter), std::string(value)});
        StartReplay();
    } catch (const std::exception&) {
        engine::Log::Warning("Tovo.FAILED CUSTOM EVENT");
    }
}

void AnalyticsController::SetUserProperty(std::string_view name, std::string_view value) {
    if (Firebase_Analytics::FirebaseAvailable) {
        Firebase_Analytics::SetUserProperty(name, value);
        return;
    }
    // Setting one name to "1" and then "2" leaves a single entry, and only "2" is sent.
    S().tempUserProperties.insert_or_assign(std::string(name), std::string(value));
    StartReplay();
}

void AnalyticsController::SetScreen(std::string_view name) {
    engine::Log::Info("Tovo.SetScreen.screenname " + std::string(name));
    // Nothing is queued here: before the kit is available, a screen change leaves only the log
    // line.
    if (Firebase_Analytics::FirebaseAvailable) Firebase_Analytics::CustomEvent("view", "", "");
}

const std::vector<PendingCustomEvent>& AnalyticsController::PendingEvents() {
    // This is the live queue, not a copy, so its contents change as events are queued and sent.
    return S().tempCustomEvents;
}

void AnalyticsController::Reset() {
    if (!engine::HasContext()) return;  // a new context starts afresh anyway
    Firebase_RemoteConfig::RemoteConfigUpdated.Remove(RemoteConfigsInitialized);
    Firebase_Analytics::OnCloudChecked.Remove(CloudCheckComplete);
    // Read before the state is replaced; a fresh `State` starts at 0 again and could match a poll
    // that is still scheduled.
    const unsigned next = S().generation + 1;
    S() = State();
    S().generation = next;
    OnInitializeComplete.Clear();
}

}  // namespace Tovo
