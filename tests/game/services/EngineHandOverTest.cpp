#include <thread>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/game/services/ServiceFixture.h"

namespace {

using Tovo::AnalyticsController;
using Tovo::Firebase_Analytics;

// The real wiring: kit completions come back through the engine's main-thread queue and the
// replay waits in game time, both driven by frames.
class EngineHandOverTest : public ServiceFixture {
protected:
    // StartKits comes first because it sets up the kits whose two hooks are then cleared; left in
    // place, they would bypass the engine.
    void StartKitsOnEngine() {
        StartKits();
        Tovo::ServiceKits::Current().postToMainThread = nullptr;
        Tovo::ServiceKits::Current().runAfterGameTime = nullptr;
    }
    /// Runs frames whenever a kit completion is waiting, until `done` holds (ten seconds at most).
    bool PumpUntil(const std::function<bool()>& done) {
        // Measured in real time, since a completion that never arrives would queue nothing, run no
        // frame and leave game time standing still.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto queue = host_.engine().mainThreadQueue();
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Frames run only when something is queued, so waiting for a slow kit does not use up
            // the game time that the replay poll depends on.
            if (queue->pendingCount() > 0) {
                host_.RunFrame();
            } else {
                std::this_thread::yield();
            }
        }
        return true;
    }

    engine::TestHost host_;
};

TEST_F(EngineHandOverTest, StartUpCompletesOnTheMainLoopAndTheQueueDrainsInGameTime) {
    StartKitsOnEngine();
    const auto mainThread = std::this_thread::get_id();
    // A default-made id stands for no thread, so the comparison below also fails if the callback
    // never ran.
    std::thread::id completedOn;
    AnalyticsController::OnInitializeComplete.Add(&completedOn,
                                                  [&] { completedOn = std::this_thread::get_id(); });
    AnalyticsController::CustomEvent("FIRST_RUN");
    AnalyticsController::Init();
    ASSERT_TRUE(PumpUntil([] { return AnalyticsController::IsInitializeComplete(); }));
    EXPECT_EQ(completedOn, mainThread);
    EXPECT_TRUE(Firebase_Analytics::FirebaseAvailable);
    // Gives the replay poll game time to fire and empty the queue.
    host_.RunFor(0.6f);
    EXPECT_TRUE(AnalyticsController::PendingEvents().empty());
    auto lines = KitLines();
    // FIRST_RUN and the three audience events.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "FIRST_RUN") << "the queued event goes before the audience events";
    EXPECT_EQ(lines[1]["event"], "MinutesWithoutAdsStart_0");
}

TEST_F(EngineHandOverTest, UnansweredCheckKeepsEventsQueuedWhileThePollGoesOn) {
    analyticsOptions_.neverAnswer = true;
    StartKitsOnEngine();
    AnalyticsController::CustomEvent("FIRST_RUN");
    AnalyticsController::Init();
    // Runs for a fixed game time because there is no completion to pump for; the poll gets many
    // chances to send the event wrongly.
    host_.RunFor(2.0f);
    EXPECT_EQ(AnalyticsController::PendingEvents().size(), 1u);
    EXPECT_FALSE(AnalyticsController::IsInitializeComplete())
        << "a check that never answers keeps start-up open";
}

}  // namespace
