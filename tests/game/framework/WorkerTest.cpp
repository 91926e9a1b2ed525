/*
 * Tests the life cycle of a worker: one preparation call, repeated steps until a stop is
 * requested, then a stopped state and a notification. RecordingWorker logs the hooks that Run and
 * RunWithSeed call, so the order can be compared. GatedWorker holds a step open on a second
 * thread, so the state can be read while the job is still running.
 */
#include "game/framework/glyphor/Worker.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records the calls it receives; stops itself after `steps` steps.
class RecordingWorker : public Glyphor::Worker {
public:
    explicit RecordingWorker(int steps) : steps(steps) {}

    std::vector<std::string> calls;
    bool throwInStep = false;

protected:
    void Begin() override { calls.push_back("Begin"); }
    void BeginWithSeed(int seed) override { calls.push_back("BeginWithSeed " + std::to_string(seed)); }
    void DoWork() override {
        calls.push_back("DoWork");
        // The throw comes before the countdown and Stop, so in that case the job never asks to
        // stop by itself.
        if (throwInStep) {
            throw std::runtime_error("step failed");
        }
        // The count drops before the test, so a worker made with 3 stops during its third DoWork,
        // and one made with 0 would still run one step.
        if (--steps <= 0) {
            Stop();
        }
    }

private:
    int steps;
};

TEST(Worker, RunsStepsUntilTheJobStopsItself) {
    for (const int steps : {1, 3}) {
        RecordingWorker worker(steps);
        int notified = 0;
        // The callback checks that the stopped state is already set when it is called; the counter
        // shows that it is called once per run.
        worker.OnStopped = [&] {
            EXPECT_TRUE(worker.Stopped());
            ++notified;
        };
        EXPECT_FALSE(worker.Stopping());
        EXPECT_FALSE(worker.Stopped());

        worker.RunWithSeed(-7);

        std::vector<std::string> expected{"BeginWithSeed -7"};
        expected.insert(expected.end(), static_cast<size_t>(steps), "DoWork");
        EXPECT_EQ(worker.calls, expected);
        EXPECT_TRUE(worker.Stopping());
        EXPECT_TRUE(worker.Stopped());
        EXPECT_EQ(notified, 1);
    }
}

TEST(Worker, StopBeforeRunPreparesButRunsNoStep) {
    RecordingWorker seeded(1);
    // A stop requested before the run is kept, not reset by the start: preparation still happens,
    // but the first DoWork does not.
    seeded.Stop();
    seeded.RunWithSeed(3);
    EXPECT_EQ(seeded.calls, std::vector<std::string>{"BeginWithSeed 3"});
    EXPECT_TRUE(seeded.Stopped());

    RecordingWorker unseeded(1);
    unseeded.Stop();
    unseeded.Run();
    EXPECT_EQ(unseeded.calls, std::vector<std::string>{"Begin"});
    EXPECT_TRUE(unseeded.Stopped());
}

TEST(Worker, ExceptionFromAStepReachesTheCallerAfterTheWorkerStopped) {
    for (const bool seeded : {true, false}) {
        RecordingWorker worker(5);
        worker.throwInStep = true;
        bool stoppedWhenNotified = false;
        worker.OnStopped = [&] { stoppedWhenNotified = worker.Stopped(); };
        if (seeded) {
            EXPECT_THROW(worker.RunWithSeed(1), std::runtime_error);
        } else {
            EXPECT_THROW(worker.Run(), std::runtime_error);
        }
        EXPECT_TRUE(worker.Stopped());
        EXPECT_TRUE(stoppedWhenNotified);
        // The two calls are the preparation and the one step that threw; no further step follows,
        // although five were allowed.
        EXPECT_EQ(worker.calls.size(), 2u);
    }
}

// A job on its own thread that waits for the main thread between steps.
class GatedWorker : public Glyphor::Worker {
public:
    // Each promise can be fulfilled only once, so DoWork must stop the worker in its first step; a
    // second set_value would throw.
    std::promise<void> started;
    std::promise<void> release;

protected:
    void Begin() override {}
    void BeginWithSeed(int) override {}
    void DoWork() override {
        started.set_value();
        release.get_future().wait();
        SetProgress(1.0f);
        Stop();
    }
};

TEST(Worker, StateCanBeReadFromAnotherThreadWhileTheJobRuns) {
    GatedWorker worker;
    std::future<void> started = worker.started.get_future();
    std::thread thread(&Glyphor::Worker::Run, &worker);

    // Once this returns, the job is inside DoWork and blocked on release, so the three reads below
    // see a running worker and do not depend on timing.
    started.wait();
    EXPECT_FALSE(worker.Stopped());
    EXPECT_FALSE(worker.Stopping());
    EXPECT_EQ(worker.Progress(), 0.0f);

    worker.release.set_value();
    // Joining before the last checks makes the final progress and state visible here, and a
    // std::thread destroyed while joinable would end the program.
    thread.join();
    EXPECT_TRUE(worker.Stopped());
    EXPECT_EQ(worker.Progress(), 1.0f);
}

}  // namespace
