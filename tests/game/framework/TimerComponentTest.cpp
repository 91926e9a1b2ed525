/*
 * Drives two timers with quarter-second frames and checks when they complete and what they show.
 * The first timer queues a separate completion for each start, while the countdown keeps one
 * elapsed time and writes the remainder to a label and a fill image. The countdown takes its
 * length from a static remote config value when it starts, so the fixture sets that value first
 * and restores it afterwards.
 */
#include "game/framework/TimerComponent.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TimeScaleController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace {

using engine::GameObject;

TEST(TimerComponentTest, EachStartRaisesItsOwnEventAndStopCancelsThemAll) {
    engine::TestHost host;
    GameObject* go = GameObject::Create("Timer");
    // Kept inactive so that the time and the listener are in place before activation starts the
    // timer.
    go->SetActive(false);
    auto* timer = go->AddComponent<TimerComponent>();
    timer->time = 1.0f;
    int fired = 0;
    timer->OnComplete.AddListener([&] { ++fired; });
    go->SetActive(true);  // auto start
    host.RunFrames(2, 0.25f);
    // The first start is due at 1.0 s and this one, made at 0.5 s, at 1.5 s; a restart that
    // replaced the first would leave the count at zero after the next two frames.
    timer->StartTimer();
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(fired, 1);
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(fired, 2);
    timer->StartTimer();
    timer->StopTimer();
    host.RunFrames(8, 0.25f);
    EXPECT_EQ(fired, 2);
}

struct ContinueTimerTest : ::testing::Test {
    engine::TestHost host;
    // Read while the fixture is being built, which is before SetUp overwrites it.
    int savedLength = Tovo::Firebase_RemoteConfig::AutoContinueTimerSec;
    GameObject* go = GameObject::Create("Countdown");
    UI_ContinueTimerComponent* timer = go->AddComponent<UI_ContinueTimerComponent>();
    engine::Text* text = GameObject::Create("Label")->AddComponent<engine::Text>();
    engine::Image* fill = GameObject::Create("Fill")->AddComponent<engine::Image>();
    int completed = 0;

    void SetUp() override {
        Tovo::Firebase_RemoteConfig::AutoContinueTimerSec = 5;
        timer->_timerText = text;
        timer->_timerImage = fill;
        timer->_fillForward = false;
        timer->OnCompleted.AddListener([this] { ++completed; });
    }
    void TearDown() override {
        Tovo::Firebase_RemoteConfig::AutoContinueTimerSec = savedLength;
        TimeScaleController::TimersScale = 1.0f;
    }
};

TEST_F(ContinueTimerTest, CountsDownRoundingHalvesToEvenAndCompletesOnce) {
    timer->StartTimer();
    EXPECT_EQ(text->GetText(), "5");
    EXPECT_EQ(fill->GetFillAmount(), 0.0f);  // shrinking fill: 1 - p at p = 1
    host.RunFrames(10, 0.25f);               // 2.5 s left
    // The 2.5 s left lie halfway between 2 and 3 and go to the even number, so the label shows 2,
    // not 3.
    EXPECT_EQ(text->GetText(), "2");
    EXPECT_NEAR(fill->GetFillAmount(), 0.5f, 1e-5f);
    host.RunFrames(2, 0.25f);  // 2.0 s left
    EXPECT_EQ(text->GetText(), "2");
    host.RunFrame(0.25f);  // 1.75 s left
    EXPECT_EQ(text->GetText(), "2");
    // These make 20 frames, exactly 5 s; the later four show that completion isn't raised again.
    host.RunFrames(7, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(timer->bActive);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_EQ(fill->GetFillAmount(), 1.0f);
    host.RunFrames(4, 0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(ContinueTimerTest, StandsStillWhileTimersArePausedOrTheTimerIsPaused) {
    timer->StartTimer();
    host.RunFrames(4, 0.25f);
    TimeScaleController::SetTimerScale(0.0f);
    // Ten seconds of frames, twice the countdown's length, add nothing while the timers' scale is
    // zero.
    host.RunFrames(40, 0.25f);
    EXPECT_EQ(timer->timeEllapsed, 1.0f);
    TimeScaleController::SetTimerScale(1.0f);
    timer->PauseTimer();
    host.RunFrames(4, 0.25f);
    EXPECT_EQ(timer->timeEllapsed, 1.0f);
    // Ending by hand shows the final zero but does not raise OnCompleted.
    timer->EndTimer();
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_EQ(completed, 0);
}

TEST_F(ContinueTimerTest, ZeroLengthCompletesAtOnce) {
    // Progress can't be a plain division by the length here, so zero has to count as already
    // complete.
    Tovo::Firebase_RemoteConfig::AutoContinueTimerSec = 0;
    timer->StartTimer();
    host.RunFrame(0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text->GetText(), "0");
}

}  // namespace
