#pragma once

#include <string>
#include <string_view>

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"

namespace Tovo {

/// What `Firebase_Analytics` keeps per engine context (its static names read the current one).
struct Firebase_AnalyticsState {
    engine::Event<> OnCloudChecked;
    bool FirebaseAvailable;
};

/// Thin wrapper over the analytics kit: starts it, holds whether it is available and passes
/// events and user properties on. Main thread only.
class Firebase_Analytics {
public:
    /// The cloud-save start-up check has ended, or the kit failed to start.
    static constexpr engine::ContextField<&Firebase_AnalyticsState::OnCloudChecked> OnCloudChecked{};
    /// False until the kit's dependencies were found available; never reset in a run.
    static constexpr engine::ContextField<&Firebase_AnalyticsState::FirebaseAvailable> FirebaseAvailable{};

    /// Starts the kit's dependency check; on success starts the remote settings and the cloud
    /// check. Every path ends by raising `OnCloudChecked`.
    static void Init();
    /// Logs the event with the kit when it is available: with no parameter when `parameter` is
    /// empty, else with one text parameter.
    static void CustomEvent(std::string_view name, std::string_view parameter, std::string_view value);
    /// Sends only the name.
    static void CustomEvent_KID(std::string_view name);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetScreen(std::string_view) {}

    /// Back to the start-of-process state; completions of an earlier start are dropped.
    static void Reset();
};

}  // namespace Tovo
