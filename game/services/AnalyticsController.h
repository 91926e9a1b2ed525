#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"

namespace Tovo {

/// An analytics event waiting for the kit.
struct PendingCustomEvent {
    std::string EventAction;
    std::string Parameter;
    std::string ParameterValue;
};

/// What `AnalyticsController` keeps per engine context (its static names read the current one).
struct AnalyticsControllerState {
    engine::Event<> OnInitializeComplete;
};

/// The one facade through which the game reports analytics events. Events that arrive before the
/// kit is ready are queued and sent, in order, once it is. `Init` also starts the online
/// services and raises `OnInitializeComplete` once start-up is over. Main thread only.
class AnalyticsController {
public:
    /// Raised once, when remote settings have been refreshed and the cloud check has ended (or
    /// when the kit turned out to be unavailable).
    static constexpr engine::ContextField<&AnalyticsControllerState::OnInitializeComplete>
        OnInitializeComplete{};

    /// Starts the analytics kit and with it the remote settings and the cloud check. Once per
    /// process: later calls do nothing.
    static void Init();
    /// True once `OnInitializeComplete` has been raised.
    static bool IsInitializeComplete();
    /// Runs `handler` once start-up is over: at once when it already is, else when
    /// `OnInitializeComplete` is raised.
    static void WhenInitializeComplete(std::function<void()> handler);

    static bool FirebaseAvailable();
    static bool AnalyticsActive();

    static void CustomEvent(std::string_view name);
    /// Sends the event now, or queues it until the kit is available.
    static void CustomEvent(std::string_view name, std::string_view parameter, std::string_view value);
    /// Sets the user property now, or queues it (the last value per name) until the kit is available.
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetScreen(std::string_view name);
    static void CustomLowerEvent(std::string_view) {}

    /// Queued events, oldest first.
    static const std::vector<PendingCustomEvent>& PendingEvents();
    /// Back to the start-of-process state: nothing queued, not started, no subscribers.
    static void Reset();
};

}  // namespace Tovo
