/*
 * Checks the pieces that join background threads to the main loop, and the logger. A worker runs
 * its steps on a thread of its own, and a behaviour on a game object reports its end from a frame
 * on the main thread. The action queue takes calls from other threads and runs them in the next
 * frame. The tests wait on promises that the workers fulfil, not on sleeps, so their outcome
 * doesn't depend on timing.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/framework/InvokeOnMainThread.h"
#include "game/framework/Logger.h"
#include "game/framework/WorkerBehaviour.h"

namespace {

/// Stops itself in its first step, or throws there.
class OneStep : public zentu::Worker {
public:
    bool fail = false;
    int steps = 0;
    // Fulfilled when the job stops; a promise takes a value once, so a second stop notice would
    // throw.
    std::promise<void> stopped;
    std::promise<void> released;

    OneStep() {
        OnStopped = [this] { stopped.set_value(); };
    }
    // Runs when the last shared owner lets go, which may be the job's own thread.
    ~OneStep() override { released.set_value(); }

protected:
    void Begin() override {}
    void DoWork() override {
        ++steps;
        // Leaves before Stop is reached, so the worker's base has to end the job and raise
        // OnStopped by itself.
        if (fail) throw std::runtime_error("no words");
        Stop();
    }
};

TEST(WorkerBehaviour, CallsBackInTheFirstFrameAfterTheJobStoppedThenGoes) {
    // A job that throws must end just like one that stops normally; only the log line differs.
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "throwing job" : "job");
        engine::TestHost host;
        auto worker = std::make_shared<OneStep>();
        worker->fail = fail;
        std::future<void> done = worker->stopped.get_future();
        // Taken now, because the promise lives in the worker and goes away with it.
        std::future<void> gone = worker->released.get_future();
        int calls = 0;
        engine::LogCapture log;
        zentu::WorkerBehaviour::StartWorker(worker, [&](zentu::Worker& w) {
            ++calls;
            EXPECT_EQ(w.Stopped(), true);
        });
        // From here on the job is over, so the very next frame must deliver the callback.
        done.wait();
        EXPECT_NE(engine::GameObject::Find("worker"), nullptr);
        host.RunFrame();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(worker->steps, 1);
        // The callback came in the frame before; this one clears the object away and must not call
        // again.
        host.RunFrame();
        EXPECT_EQ(engine::GameObject::Find("worker"), nullptr);
        EXPECT_EQ(calls, 1);
        // The test's own reference has to go first, or the destructor would never run and the wait
        // below would hang.
        worker.reset();
        gone.wait();  // the job's thread lets go of the worker last, after it has logged
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "[Worker] The job failed: no words"), fail);
    }
}

/// Runs until told to stop.
class Endless : public zentu::Worker {
public:
    // Atomic because it is counted on the job's thread while the object is also held by the main
    // thread.
    std::atomic<int> steps{0};
    std::promise<void> released;
    ~Endless() override { released.set_value(); }

protected:
    void Begin() override {}
    void DoWork() override { ++steps; }
};

TEST(WorkerBehaviour, DestroyedBeforeTheJobEndsStopsIt) {
    engine::TestHost host;
    auto worker = std::make_shared<Endless>();
    std::future<void> gone = worker->released.get_future();
    bool called = false;
    auto* behaviour = zentu::WorkerBehaviour::StartWorker(worker, [&](zentu::Worker&) { called = true; });
    // The job has no end of its own, so the behaviour has to ask it to stop when its object is
    // destroyed.
    engine::Destroy(behaviour->gameObject());
    host.RunFrame();
    worker.reset();
    gone.wait();  // reached only because the job was asked to stop
    EXPECT_FALSE(called);
}

TEST(InvokeOnMainThread, RunsQueuedActionsOnTheMainThreadInOrder) {
    engine::TestHost host;
    std::vector<std::string> ran;
    auto record = [&](std::any arg) { ran.push_back(std::any_cast<std::string>(arg)); };
    // With no instance yet there is no queue to hold this, so the action is dropped and doesn't
    // appear in the results below.
    zentu::InvokeOnMainThread::Action(record, std::string("too early"));
    zentu::InvokeOnMainThread::CreateInstance();
    zentu::InvokeOnMainThread::CreateInstance();  // one instance only

    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread worker([&] {
        zentu::InvokeOnMainThread::Action(
            [&](std::any arg) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                record(std::move(arg));
                // Queued while the queue is being run: it has to be accepted without a deadlock
                // and still runs in this frame, behind the actions already waiting.
                zentu::InvokeOnMainThread::Action(record, std::string("nested"));
            },
            std::string("first"));
        // The exception must end this action alone; it is logged, and the one queued after it
        // still runs.
        zentu::InvokeOnMainThread::Action([](std::any) { throw std::runtime_error("bad action"); }, {});
        zentu::InvokeOnMainThread::Action(record, std::string("second"));
    });
    // Joined before the frame, so all three actions are queued and the order of the results is
    // fixed.
    worker.join();
    EXPECT_TRUE(ran.empty());
    engine::LogCapture log;
    host.RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "nested"}));
    EXPECT_TRUE(log.Contains("bad action"));
}

TEST(Logger, TagsLinesAndMirrorsThemIntoItsLabel) {
    engine::TestHost host;
    engine::LogCapture log;
    // The static calls work without a component in the scene; the line then goes to the engine log
    // only.
    zentu::Logger::Log("Boot", "no logger yet");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Boot] no logger yet"));

    engine::GameObject* go = engine::GameObject::Create("Logger");
    auto* label = go->AddComponent<engine::Text>();
    auto* logger = go->AddComponent<zentu::Logger>();
    logger->logText = label;
    logger->enableTextColor = true;
    logger->errorColor = {1, 0, 0, 1};
    zentu::Logger::Log("Game", "started");
    zentu::Logger::LogWarning("Game", "slow");
    zentu::Logger::LogError("Game", "failed");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Game] slow"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Game] failed"));
    // Each line starts with a line break and ordinary messages carry no colour tag. The red of (1,
    // 0, 0, 1) becomes FF0000FF, and the warning uses the colour left at its default. The message
    // sent before the component existed isn't caught up on.
    EXPECT_EQ(
        label->GetText(),
        "\n[Game] started\n<color=#FFFFFFFF>[Game] slow</color>\n<color=#FF0000FF>[Game] failed</color>");

    // A second logger is reported with a warning, since the static calls write to a single label.
    engine::GameObject::Create("Second")->AddComponent<zentu::Logger>();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "[Logger] There is more than one Logger in the scene."));
}

}  // namespace
