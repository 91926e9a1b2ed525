/*
 * Runs single headless frames of known length and compares the delta times that the controller
 * derives from them. The scales are static state shared by all callers, so the fixture puts them
 * back to one after each test. The pause component acts on the timers' scale alone.
 */
#include "game/framework/TimeScaleController.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

struct TimeScaleControllerTest : ::testing::Test {
    engine::TestHost host;
    void TearDown() override {
        TimeScaleController::GlobalScale = 1.0f;
        TimeScaleController::GameplayScale = 1.0f;
        TimeScaleController::TimersScale = 1.0f;
    }
    // Reads the times inside a frame of 0.1 s.
    template <class F>
    float InFrame(F read) {
        // The read is injected into the frame because a delta time has its value for that frame
        // only; -1 would show that the read never ran.
        float v = -1.0f;
        host.Inject([&] { v = read(); });
        host.RunFrame(0.1f);
        return v;
    }
};

TEST_F(TimeScaleControllerTest, PauseStopsOnlyTimersAndResumeRunsThemAtScaleOne) {
    auto* pause = engine::GameObject::Create("Pause")->AddComponent<PauseGameComponent>();
    TimeScaleController::SetTimerScale(0.5f);
    EXPECT_NEAR(InFrame(&TimeScaleController::GetDeltaTimeTimers), 0.05f, 1e-6f);
    pause->PauseGame();
    EXPECT_EQ(InFrame(&TimeScaleController::GetDeltaTimeTimers), 0.0f);
    EXPECT_NEAR(InFrame(&TimeScaleController::GetDeltaTime), 0.1f, 1e-6f);
    pause->ResumeGame();
    // Resuming sets the scale to 1 and does not bring back the earlier 0.5, hence 0.1 and not
    // 0.05.
    EXPECT_NEAR(InFrame(&TimeScaleController::GetDeltaTimeTimers), 0.1f, 1e-6f);
}

TEST_F(TimeScaleControllerTest, ScalesMultiplyOverTheEngineTimeScale) {
    engine::Time::SetTimeScale(0.5f);
    TimeScaleController::GlobalScale = 2.0f;
    TimeScaleController::SetGameplayScale(0.25f);
    EXPECT_NEAR(InFrame(&TimeScaleController::GetDeltaTime), 0.1f, 1e-6f);
    EXPECT_NEAR(InFrame(&TimeScaleController::GetUnscaledTime), 0.05f, 1e-6f);
    EXPECT_NEAR(InFrame(&TimeScaleController::GetDeltaTimeGameplay), 0.025f, 1e-6f);
    // Here 2 x 0.25 = 0.5: the fixed step leaves out the engine's own scale, while the frame value
    // is 0.1 x 0.5 x 2 x 0.25 = 0.025.
    EXPECT_NEAR(TimeScaleController::GetDeltaTimeGameplayFixed(), TimeScaleController::FixedDeltaTime * 0.5f,
                1e-7f);
    EXPECT_EQ(TimeScaleController::GetUnscaledFixedTime(), TimeScaleController::FixedDeltaTime);
}

TEST_F(TimeScaleControllerTest, GameplayScaleSlowsTheTweenLibrary) {
    TimeScaleController::SetGameplayScale(0.5f);
    EXPECT_EQ(engine::Tweens::TimeScale(), 0.5f);
    float value = 0.0f;
    engine::Tweens::Manager()
        .FromTo<float>([&](const float& v) { value = v; }, 0.0f, 1.0f, 1.0f)
        .SetEase(engine::Ease::Linear);
    host.RunFrames(4, 0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

}  // namespace
