/*
 * Checks how coroutines are started, resumed, stopped and ended by errors, on a headless host with
 * fixed frame times. Routines belong to a Behaviour and stop with it or when its object is
 * deactivated; tasks run without an owner unless one is given. A started coroutine runs at once to
 * its first wait, and later steps happen inside host.RunFrames. The helper coroutines report
 * through pointers to the test's locals, which therefore have to outlive them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"

using engine::GameObject;
using engine::Routine;
using engine::Task;
using testing::ElementsAre;

namespace {

class Host : public engine::Behaviour {
public:
    void Ping() { ++pings; }
    int pings = 0;
};

/// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Counts once at the start and once per frame after that, and never finishes by itself. The
// guard's flag therefore turns true only when someone destroys the coroutine frame from outside.
Routine CountFrames(int* counter, bool* destroyed) {
    FrameGuard guard{destroyed};
    for (;;) {
        ++*counter;
        co_await engine::NextFrame{};
    }
}

// The target stays empty if the wait never completes, which sets "never" apart from any frame
// number.
Routine MarkAfter(std::optional<std::uint64_t>* at, engine::WaitForSeconds wait) {
    co_await wait;
    *at = engine::Time::frameCount();
}

Routine MarkAfterRealtime(std::optional<std::uint64_t>* at, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    *at = engine::Time::frameCount();
}

}  // namespace

TEST(Routine, WaitsAndInvokeUnderTimeScale) {
    struct Case {
        float scale;
        std::optional<std::uint64_t> scaledFrame, realtimeFrame, invokeFrame;
    };
    // Frames of 0.25 s, waits of 1 s: game time runs at the scale, real time does not.
    const Case cases[] = {
        {1.0f, 4, 4, 4},
        {0.0f, std::nullopt, 4, std::nullopt},
        {2.0f, 2, 4, 2},
    };
    // At scale 2 a 0.25 s frame adds 0.5 s of game time, so 1 s is over after 2 frames; at scale 0
    // it never is. The real-time wait takes 4 frames in every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::TestHost host;
        engine::Time::SetTimeScale(c.scale);
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        std::optional<std::uint64_t> scaled, realtime, invoked;
        h->StartRoutine(MarkAfter(&scaled, {1.0f}));
        h->StartRoutine(MarkAfterRealtime(&realtime, 1.0f));
        h->Invoke("Mark", 1.0f, [&] { invoked = engine::Time::frameCount(); });
        // Twelve frames are far more than the 4 needed at most, so an empty result means never and
        // not late.
        host.RunFrames(12, 0.25f);
        EXPECT_EQ(scaled, c.scaledFrame);
        EXPECT_EQ(realtime, c.realtimeFrame);
        EXPECT_EQ(invoked, c.invokeFrame);
        // A call that has not fired must still be listed as pending.
        EXPECT_EQ(h->IsInvoking("Mark"), !c.invokeFrame.has_value());
    }
}

TEST(Routine, StopsWithItsObjectAndOnDeactivation) {
    engine::TestHost host;
    int destroyedCount = 0, inactiveCount = 0;
    bool destroyedFrame = false, inactiveFrame = false;
    GameObject* doomed = GameObject::Create("Doomed");
    GameObject* hidden = GameObject::Create("Hidden");
    auto* a = doomed->AddComponent<Host>();
    auto* b = hidden->AddComponent<Host>();
    engine::RoutineHandle ra = a->StartRoutine(CountFrames(&destroyedCount, &destroyedFrame));
    b->StartRoutine(CountFrames(&inactiveCount, &inactiveFrame));
    EXPECT_EQ(destroyedCount, 1) << "a routine runs at once up to its first wait";
    host.RunFrames(2);
    // One count from the start plus one for each of the 2 frames.
    EXPECT_EQ(destroyedCount, 3);

    // Destroy takes effect at the end of the next frame, so this counter still goes from 3 to 4.
    // SetActive(false) works immediately, so the other one stays at 3.
    engine::Destroy(doomed);
    hidden->SetActive(false);
    host.RunFrames(3);
    EXPECT_EQ(destroyedCount, 4) << "the object lives to the end of the next frame, then its routine ends";
    EXPECT_EQ(inactiveCount, 3) << "deactivation stops at once";
    EXPECT_TRUE(destroyedFrame) << "the coroutine frame is freed with its owner";
    EXPECT_TRUE(inactiveFrame);
    EXPECT_FALSE(engine::Tasks::IsRunning(ra));

    hidden->SetActive(true);
    host.RunFrames(1);
    EXPECT_EQ(inactiveCount, 3) << "reactivation does not restart a stopped routine";

    engine::LogCapture log;
    hidden->SetActive(false);
    // Starting on an inactive object is refused with an invalid handle and a warning, and the body
    // never counts.
    EXPECT_FALSE(b->StartRoutine(CountFrames(&inactiveCount, &inactiveFrame)).valid());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive"));
}

TEST(Routine, StopOneStopAllAndCancelInvoke) {
    engine::TestHost host;
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    int first = 0, second = 0;
    bool f1 = false, f2 = false;
    engine::RoutineHandle one = h->StartRoutine(CountFrames(&first, &f1));
    h->StartRoutine(CountFrames(&second, &f2));
    // Stopped before any frame has run, so its count stays at the 1 from the start.
    h->StopRoutine(one);
    host.RunFrames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    h->StopAllRoutines();
    host.RunFrames(2);
    EXPECT_EQ(second, 3);

    h->Invoke("Ping", 0.5f, &Host::Ping);
    h->Invoke("Ping", 0.5f, &Host::Ping);
    h->Invoke("Other", 0.5f, &Host::Ping);
    // Cancelling goes by name, not by function: "Other" also calls Ping, yet the two "Ping"
    // entries stay.
    h->CancelInvoke("Other");
    EXPECT_TRUE(h->IsInvoking("Ping"));
    EXPECT_FALSE(h->IsInvoking("Other"));
    // Two frames of 0.25 s reach the 0.5 s delay exactly.
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(h->pings, 2) << "repeated calls schedule repeated calls";
    EXPECT_FALSE(h->IsInvoking());

    h->Invoke("Ping", 0.5f, &Host::Ping);
    // Destroys only the component; its GameObject stays.
    engine::Destroy(h);
    host.RunFrames(4, 0.25f);  // the pending call ends with its behaviour: no use after free
}

TEST(Routine, FrameOrderOfNextFrameEndOfFrameAndWaitUntil) {
    // Declared before the host, so it is still there when the host's teardown makes the probe
    // write its last entries.
    std::vector<std::string> journal;
    engine::TestHost host;
    auto* probe = GameObject::Create("P")->AddComponent<enginetest::Probe>(&journal, "P");
    // Gets the one-time Awake, OnEnable and Start entries out of the way; they are cleared below.
    // The next frame is number 2, the one onUpdate waits for.
    host.RunFrames(1);
    bool flag = false;
    // The pointers are parameters and not captures because parameters are copied into the
    // coroutine frame, while captures stay in the lambda object and die with it.
    auto body = [](std::vector<std::string>* j, bool* f) -> Routine {
        j->push_back("routine start");
        co_await engine::EndOfFrame{};
        j->push_back("end of frame");
        co_await engine::NextFrame{};
        j->push_back("next frame");
        co_await engine::WaitUntil{[f] { return *f; }};
        j->push_back("until");
    };
    journal.clear();
    probe->onUpdate = [&] {
        if (engine::Time::frameCount() == 2) probe->StartRoutine(body(&journal, &flag));
    };
    host.RunFrames(2);
    // Shows the resume points: EndOfFrame continues after LateUpdate, and NextFrame continues
    // between Update and LateUpdate of the following frame.
    EXPECT_THAT(journal, ElementsAre("P.Update", "routine start", "P.LateUpdate", "end of frame", "P.Update",
                                     "next frame", "P.LateUpdate"));
    journal.clear();
    host.RunFrames(2);
    // The flag is still false, so the routine stays parked and adds nothing.
    EXPECT_THAT(journal, ElementsAre("P.Update", "P.LateUpdate", "P.Update", "P.LateUpdate"));
    flag = true;
    journal.clear();
    host.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("P.Update", "until", "P.LateUpdate"));
}

TEST(Routine, NestedRoutinesAndExceptionsAreLogged) {
    engine::TestHost host;
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    std::vector<std::string> steps;
    auto inner = [](std::vector<std::string>* s, bool fail) -> Routine {
        s->push_back("inner begins");
        co_await engine::NextFrame{};
        if (fail) throw std::runtime_error("inner failed");
        s->push_back("inner ends");
    };
    // The captured inner lives in this lambda object and is used again after each wait, so outer
    // has to stay alive while the routine runs.
    auto outer = [inner](std::vector<std::string>* s, bool fail) -> Routine {
        co_await inner(s, false);
        s->push_back("after inner");
        try {
            co_await inner(s, fail);
        } catch (const std::exception& e) {
            s->push_back(std::string("caught ") + e.what());
        }
        // This time nothing catches the exception, so it leaves outer too, ends the whole routine
        // and is logged.
        co_await inner(s, fail);
        s->push_back("unreachable");
    };
    engine::LogCapture log;
    h->StartRoutine(outer(&steps, true));
    host.RunFrames(5);
    EXPECT_THAT(steps, ElementsAre("inner begins", "inner ends", "after inner", "inner begins",
                                   "caught inner failed", "inner begins"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inner failed"));
}

TEST(Tasks, FireAndForgetWithDelaysSurvivesSceneLoadsAndLogsFailures) {
    engine::TestHost host;
    // Only registers how to build the scene; "Game" exists once a load has run this function.
    engine::SceneManager::Register("Main", [](engine::Scene&) { GameObject::Create("Game"); });
    std::vector<std::string> steps;
    auto flow = [](std::vector<std::string>* s) -> Task {
        co_await engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Additive);
        // The await must not resume before the loaded scene's objects can be found.
        s->push_back(GameObject::Find("Game") ? "loaded" : "missing");
        co_await engine::WaitForSeconds{0.25f};
        s->push_back("waited");
        // The task has no owner, so this load does not end it. The error logged from the throw
        // below proves that it carried on.
        engine::SceneManager::LoadScene("Main");
        co_await engine::NextFrame{};
        throw std::runtime_error("task broke");
    };
    engine::LogCapture log;
    engine::RoutineHandle handle = engine::Tasks::Run(flow(&steps));
    EXPECT_TRUE(engine::Tasks::IsRunning(handle));
    // Eight frames of 0.125 s make 1 s, which leaves room for the 0.25 s wait and both loads.
    host.RunFrames(8, 0.125f);
    EXPECT_THAT(steps, ElementsAre("loaded", "waited"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "task broke"));
    EXPECT_FALSE(engine::Tasks::IsRunning(handle));

    // A task with an owner ends with it; Delay runs a call after game time.
    GameObject* owner = GameObject::Create("Owner");
    int calls = 0;
    engine::Tasks::Delay(
        0.5f, [&] { ++calls; }, owner);
    engine::Tasks::Delay(0.5f, [&] { calls += 10; });
    engine::Destroy(owner);
    host.RunFrames(4, 0.25f);
    // The two calls add 1 and 10, so the sum tells which of them ran: 10 means only the one
    // without an owner.
    EXPECT_EQ(calls, 10);
}
