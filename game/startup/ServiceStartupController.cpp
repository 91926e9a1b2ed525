/*
 * Starts the online services one after another, where a step moves the chain on through its
 * completion event or through a time-out, whichever comes first. Await records the step and arms a
 * timer; Answered lets a completion through only while its step is the one recorded. With a
 * connection the chain runs from the services core through Firebase and ads to Singular and ends
 * in StartupComplete. Without one, StartupComplete runs first and RetryServices runs the same
 * chain later, so the event is raised a second time. The state sits in a per-context StartupState,
 * so the static methods share it without globals.
 */
#include "game/startup/ServiceStartupController.h"

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/ServiceKits.h"
#include "game/services/SingularController.h"
#include "game/startup/StartupSeams.h"
#include "kits/ServicesCore.h"

namespace Tovo {
namespace {

using Attribution::SingularController;

// Idle means that no completion is expected, so a late or repeated one is ignored.
enum class Step { Idle, Firebase, Ads, Singular };

struct StartupState {
    engine::Event<> onStartupComplete;
    bool listenersRegistered = false;
    // Requested without completed means an attempt is under way; a failed attempt clears the
    // request so that a later call can try again.
    bool servicesCoreInitRequested = false;
    bool servicesCoreInitCompleted = false;
    // The step the chain waits on, and a count that tells a stale time-out from the current one.
    Step waitingOn = Step::Idle;
    unsigned stepRun = 0;
};

StartupState& S() {
    return engine::ContextState<StartupState>();
}

const char* StepName(Step step) {
    switch (step) {
        case Step::Firebase:
            return "FIREBASE";
        case Step::Ads:
            return "APPLOVIN";
        case Step::Singular:
            return "SINGULAR";
        default:
            return "";
    }
}

// Waits on `step`; gives up after the bound and runs `onTimeout` instead of the completion.
void Await(Step step, void (*onTimeout)()) {
    StartupState& state = S();
    state.waitingOn = step;
    // Example with a bound of 10 s: Firebase waits as run 1 and answers after 2 s, then ads waits
    // as run 2. When the first timer fires at 10 s it holds 1 against 2 and returns.
    const unsigned run = ++state.stepRun;
    engine::Tasks::Delay(StartupSeams::Current().stepTimeoutSeconds, [run, step, onTimeout] {
        StartupState& now = S();
        if (now.stepRun != run || now.waitingOn != step) return;
        engine::Log::Warning(std::string("Tovo.STARTUP.TIMEOUT ") + StepName(step) +
                             ": no answer in time, going on without it");
        // Cleared before the callback, because the callback starts the next step, which records
        // its own wait here; clearing afterwards would erase it.
        now.waitingOn = Step::Idle;
        onTimeout();
    });
}

// True when the chain was waiting on `step` (so this completion is the one it waits for).
bool Answered(Step step) {
    // Takes the wait as it answers, so a second completion of the same step gets false and cannot
    // start the next step twice.
    StartupState& state = S();
    if (state.waitingOn != step) return false;
    state.waitingOn = Step::Idle;
    return true;
}

// Reached from the completion and from the time-out alike, so this log line also follows a
// time-out warning.
void AfterFirebase() {
    engine::Log::Info("Tovo.STARTUP.COMPLETE FIREBASE");
    ServiceStartupController::StartAdsManager();
}
void AfterAds() {
    engine::Log::Info("Tovo.STARTUP.COMPLETE APPLOVIN");
    ServiceStartupController::StartSingular();
}
void AfterSingular() {
    engine::Log::Info("Tovo.STARTUP.COMPLETE SINGULAR");
    ServiceStartupController::StartupComplete();
}

// One services-core attempt: the kit's answer, handed to the main thread.
struct CoreAttempt {
    bool done = false;
    // Empty on success; it has a meaning only once `done` is set.
    std::string error;
};

}  // namespace

engine::Event<>& ServiceStartupController::OnStartupComplete() {
    return S().onStartupComplete;
}

bool ServiceStartupController::listenersRegistered() {
    return S().listenersRegistered;
}
bool ServiceStartupController::servicesCoreInitRequested() {
    return S().servicesCoreInitRequested;
}
bool ServiceStartupController::servicesCoreInitCompleted() {
    return S().servicesCoreInitCompleted;
}

void ServiceStartupController::Initialize() {
    if (HasInternetConnection()) {
        if (!S().listenersRegistered) RegisterListeners();
        engine::Tasks::Run(InitializeAsync());
        return;
    }
    // Runs before the retry because it removes the listeners, which the retry registers again for
    // its own chain.
    StartupComplete();
    engine::Tasks::Run(RetryServices());
}

bool ServiceStartupController::HasInternetConnection() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ServiceStartupController::RegisterListeners() {
    if (S().listenersRegistered) return;
    AnalyticsController::OnInitializeComplete.Add(&ServiceStartupController::OnFirebaseInitialized);
    StartupSeams::Current().adsInitializeComplete.Add(&ServiceStartupController::OnAdsManagerInitialized);
    SingularController::OnInitializeComplete().Add(&ServiceStartupController::OnSingularInitialized);
    S().listenersRegistered = true;
}

void ServiceStartupController::UnRegisterListeners() {
    if (!S().listenersRegistered) return;
    AnalyticsController::OnInitializeComplete.Remove(&ServiceStartupController::OnFirebaseInitialized);
    StartupSeams::Current().adsInitializeComplete.Remove(&ServiceStartupController::OnAdsManagerInitialized);
    SingularController::OnInitializeComplete().Remove(&ServiceStartupController::OnSingularInitialized);
    S().listenersRegistered = false;
}

// Ends without a result on success, failure and time-out; callers that need the outcome read
// servicesCoreInitCompleted.
engine::Task ServiceStartupController::EnsureServicesCoreInitialized() {
    if (S().servicesCoreInitCompleted) co_return;
    const float bound = StartupSeams::Current().stepTimeoutSeconds;
    if (S().servicesCoreInitRequested) {
        const float until = engine::Time::time() + bound;
        // The second caller stops waiting when the first attempt succeeds, when it fails and
        // withdraws its request, or when this caller's own bound runs out.
        const engine::WaitWhile other{[until] {
            return S().servicesCoreInitRequested && !S().servicesCoreInitCompleted &&
                   engine::Time::time() < until;
        }};
        co_await other;
        co_return;
    }
    kits::ServicesCore* core = ServiceKits::Current().servicesCore;
    const std::string name(kits::ServicesCore::ShortName);
    // Set before the kit is called and before any suspension, so a call that arrives meanwhile
    // waits instead of starting a second attempt.
    S().servicesCoreInitRequested = true;
    engine::Log::Info("Tovo.STARTUP.START " + name);
    // Shared with the callbacks, so an answer that comes after the time-out still has a live
    // object to write to, although this coroutine has ended.
    auto attempt = std::make_shared<CoreAttempt>();
    if (core == nullptr) {
        attempt->done = true;  // no services core stands behind the platform: nothing to wait for
    } else {
        // The kit's callback only posts; both fields are written in the posted function, the error
        // before `done`, so the waiting code reads them on the main thread.
        core->InitializeAsync([attempt, post = ServiceKits::MainThreadPoster()](std::string error) {
            post([attempt, error = std::move(error)] {
                attempt->error = error;
                attempt->done = true;
            });
        });
    }
    const float until = engine::Time::time() + bound;
    const engine::WaitUntil answered{
        [attempt, until] { return attempt->done || engine::Time::time() >= until; }};
    if (!attempt->done) co_await answered;
    // An answer after the bound changes only the attempt object: it does not mark the core as
    // completed.
    if (attempt->done && attempt->error.empty()) {
        S().servicesCoreInitCompleted = true;
        engine::Log::Info("Tovo.STARTUP.COMPLETE " + name);
    } else {
        S().servicesCoreInitRequested = false;
        engine::Log::Warning("Tovo.STARTUP. " + name + " services core initialisation failed: " +
                             (attempt->done ? attempt->error : std::string("no answer in time")));
    }
}

engine::Task ServiceStartupController::InitializeAsync() {
    co_await EnsureServicesCoreInitialized();
    StartFirebase();
}

void ServiceStartupController::StartFirebase() {
    engine::Log::Info("Tovo.STARTUP.START FIREBASE");
    // The wait is recorded before Init, since a completion raised inside that call would otherwise
    // be ignored. If that happens, the direct call below finds the wait already taken and does
    // nothing.
    Await(Step::Firebase, &AfterFirebase);
    AnalyticsController::Init();
    // Started earlier in the run (a once-only start raises nothing again): answer at once.
    if (AnalyticsController::IsInitializeComplete()) OnFirebaseInitialized();
}

void ServiceStartupController::OnFirebaseInitialized() {
    if (Answered(Step::Firebase)) AfterFirebase();
}

void ServiceStartupController::StartAdsManager() {
    engine::Log::Info("Tovo.STARTUP.START APPLOVIN");
    Await(Step::Ads, &AfterAds);
    // Read before InitializeAds, because without an ads layer that call sets the started flag
    // itself. On a later call nothing is raised again, so the handler has to be called by hand.
    const bool already = StartupSeams::AdsInitialized();
    StartupSeams::InitializeAds();
    if (already) OnAdsManagerInitialized();
}

void ServiceStartupController::OnAdsManagerInitialized() {
    if (Answered(Step::Ads)) AfterAds();
}

void ServiceStartupController::StartSingular() {
    const bool use = Firebase_RemoteConfig::USE_SINGULAR;
    engine::Log::Info(std::string("Tovo.STARTUP.START SINGULAR UseSingular: ") + (use ? "True" : "False"));
    if (!use) {
        StartupComplete();
        return;
    }
    // The chain does not wait for a connection here: Singular is left to a background retry and
    // completion is reported now, with the listeners removed.
    if (!HasInternetConnection()) {
        engine::Tasks::Run(RetrySingularInit());
        StartupComplete();
        return;
    }
    Await(Step::Singular, &AfterSingular);
    SingularController::Initialize();
}

void ServiceStartupController::OnSingularInitialized() {
    if (Answered(Step::Singular)) AfterSingular();
}

// Polls reachability once a second with no upper bound; the step time-out does not apply to this
// wait.
engine::Task ServiceStartupController::RetrySingularInit() {
    while (!HasInternetConnection()) co_await engine::WaitForSeconds{1.0f};
    SingularController::Initialize();
}

engine::Task ServiceStartupController::RetryServices() {
    while (!HasInternetConnection()) co_await engine::WaitForSeconds{1.0f};
    // Needed after an offline start, whose StartupComplete leaves no listeners registered.
    if (!S().listenersRegistered) RegisterListeners();
    co_await EnsureServicesCoreInitialized();
    StartFirebase();
}

// Listeners and wait are cleared before the event is raised, so a subscriber may call Initialize
// from its handler without having its new wait wiped here.
void ServiceStartupController::StartupComplete() {
    UnRegisterListeners();
    S().waitingOn = Step::Idle;
    OnStartupComplete().Invoke();
}

}  // namespace Tovo
