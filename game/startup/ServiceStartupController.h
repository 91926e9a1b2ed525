#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Tovo {

/// The ordered start of the online services: the services core, analytics (with the remote
/// settings and the cloud check), the ads manager, then attribution, each step starting when the
/// previous one reports completion. Every wait is bounded (`StartupSeams::stepTimeoutSeconds`):
/// a step that does not answer in time is logged and the chain goes on. A step whose service has
/// already started answers at once. Offline, completion is reported at once and the services start
/// in the background once internet is back. State is per engine context; main thread only.
class ServiceStartupController {
public:
    /// Raised when the start-up is complete, or skipped offline (then again after the retry).
    static engine::Event<>& OnStartupComplete();

    /// The entry point: the online chain, or offline completion plus a background retry.
    static void Initialize();
    /// False only when the engine reports no internet reachability.
    static bool HasInternetConnection();
    static void RegisterListeners();
    static void UnRegisterListeners();
    /// Initialises the services core once per run; a second caller waits for the first attempt.
    /// A failure is logged and the chain goes on without it.
    static engine::Task EnsureServicesCoreInitialized();
    static engine::Task InitializeAsync();
    static void StartFirebase();
    static void OnFirebaseInitialized();
    static void StartAdsManager();
    static void OnAdsManagerInitialized();
    static void StartSingular();
    static void OnSingularInitialized();
    static engine::Task RetrySingularInit();
    static engine::Task RetryServices();
    static void StartupComplete();
    static void InitializeEditor() { StartupComplete(); }

    static bool listenersRegistered();
    static bool servicesCoreInitRequested();
    static bool servicesCoreInitCompleted();
};

}  // namespace Tovo
