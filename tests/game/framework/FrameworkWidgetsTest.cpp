/*
 * Exercises small UI components on a headless host, with time moved by hand through RunFrame. Most
 * tests build objects with MakeRect, set the component's public fields, start an effect and then
 * read transforms, colours or routine handles after a known number of frames. Start-up work and
 * some layout happen during a frame, so the place of each RunFrame call is part of what is tested.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/zentu/ClickableListItem.h"
#include "game/framework/zentu/UIComponentBase.h"
#include "game/framework/ObjectSpawner.h"
#include "game/framework/ProgressBar.h"
#include "game/framework/RoutineStarter.h"
#include "game/framework/ToggleSlider.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

RectTransform* MakeRect(const char* name, engine::Transform* parent = nullptr,
                        engine::Vector2 size = {100, 100}) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// Signs of the turning points of a sampled curve.
std::vector<int> ExtremaSigns(const std::vector<float>& xs) {
    std::vector<int> out;
    // The first and last samples are skipped because a turning point needs a neighbour on each
    // side.
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
        // Strict on the left and loose on the right, so a flat top counts once, at its first
        // sample: in 1, 3, 3, 2 the first 3 is a peak and the second is not.
        const bool peak = xs[i] > xs[i - 1] && xs[i] >= xs[i + 1];
        const bool dip = xs[i] < xs[i - 1] && xs[i] <= xs[i + 1];
        // Values near zero are left out, so tiny wobbles around the origin do not count as swings.
        // The sign is that of the position, not of peak or dip.
        if ((peak || dip) && std::fabs(xs[i]) > 1e-3f) out.push_back(xs[i] > 0 ? 1 : -1);
    }
    return out;
}

TEST(FrameworkWidgetsTest, ShakeSwingsLeftRightLeftThenSettlesAtTheOrigin) {
    engine::TestHost host;
    RectTransform* rt = MakeRect("Box");
    auto* base = rt->gameObject()->AddComponent<zentu::UIComponentBase>();
    base->Shake(0.0f, 3, 10.0f, 0.05f);
    // The rest position is the first sample, which gives the first frame's value a left neighbour.
    std::vector<float> xs{0.0f};
    float deepest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        host.RunFrame(0.01f);
        xs.push_back(rt->anchoredPosition().x);
        deepest = std::max(deepest, std::fabs(xs.back()));
    }
    EXPECT_EQ(ExtremaSigns(xs), (std::vector<int>{-1, 1, -1}));
    // A loose bound: the sampled curve has to pass 6 of the 10 given to Shake.
    EXPECT_GT(deepest, 6.0f);
    EXPECT_NEAR(xs.back(), 0.0f, 1e-4f);
    // The handle must be empty once the shake ends, since it is what tells a running shake from a
    // finished one.
    EXPECT_FALSE(base->shakeRoutine.valid());
}

TEST(FrameworkWidgetsTest, TwistWithoutSwingsTurnsAwayAndBack) {
    engine::TestHost host;
    RectTransform* rt = MakeRect("Box");
    auto* base = rt->gameObject()->AddComponent<zentu::UIComponentBase>();
    // Zero swings still means one turn away and back, not no movement.
    base->Twist(0, 20.0f, 0.1f);
    float lowest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        host.RunFrame(0.01f);
        float z = rt->localEulerAngles().z;
        // Angles may be read back as 0 to 360, so a turn to -20 can appear as 340; 340 - 360 gives
        // -20 again.
        if (z > 180.0f) z -= 360.0f;
        lowest = std::min(lowest, z);
    }
    EXPECT_LT(lowest, -19.0f);
    float z = rt->localEulerAngles().z;
    // Folds a full turn to zero: 360 + 360 = 720, and the remainder by 360 is 0.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 0.0f, 1e-3f);
}

TEST(FrameworkWidgetsTest, PulseRestartsFromTheCurrentScaleAndEndsAtTheOrigin) {
    engine::TestHost host;
    RectTransform* rt = MakeRect("Box");
    auto* base = rt->gameObject()->AddComponent<zentu::UIComponentBase>();
    base->Pulse({1, 1}, 2, 1.5f, 0.2f);
    host.RunFrames(5, 0.01f);
    const float mid = rt->localScale().x;
    EXPECT_GT(mid, 1.0f);
    // Starts while the first pulse is still running. Had it begun again from the origin scale of
    // 1, the next frame would fall below mid.
    base->Pulse({1, 1}, 1, 2.0f, 0.2f);
    host.RunFrame(0.01f);
    EXPECT_GT(rt->localScale().x, mid);  // from where it stood toward the new target
    // 0.4 seconds is enough for the second pulse to finish. Ending at 1 also shows that the size
    // at the moment of the restart was not taken as the new resting size.
    host.RunFrames(40, 0.01f);
    EXPECT_NEAR(rt->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rt->localScale().y, 1.0f, 1e-4f);
    EXPECT_FALSE(base->pulseRoutine.valid());
}

// Members are initialised in declaration order, and that order matters: the host comes first
// because the others create objects in it, and the track precedes the parts parented to it.
struct ToggleSliderTest : ::testing::Test {
    engine::TestHost host;
    RectTransform* track = MakeRect("Track", nullptr, {200, 50});
    RectTransform* knob = MakeRect("Knob", track, {50, 50});
    engine::Image* knobImage = knob->gameObject()->AddComponent<engine::Image>();
    engine::Text* onText = MakeRect("On", track)->gameObject()->AddComponent<engine::Text>();
    engine::Text* offText = MakeRect("Off", track)->gameObject()->AddComponent<engine::Text>();
    zentu::ToggleSlider* slider = track->gameObject()->AddComponent<zentu::ToggleSlider>();
    std::vector<bool> events;

    void SetUp() override {
        slider->handle = knob;
        slider->handleSlideArea = track;
        slider->handleColorGraphic = knobImage;
        slider->handleOnColor = {0, 1, 0, 1};
        slider->handleOffColor = {1, 0, 0, 1};
        slider->onText = onText;
        slider->offText = offText;
        // Set before the first frame, so an event raised during start-up would be recorded and the
        // first test would see it.
        slider->OnValueChanged = [this](bool on) { events.push_back(on); };
        host.RunFrame();
    }
};

TEST_F(ToggleSliderTest, StartsInItsDefaultStateWithoutAnEvent) {
    EXPECT_TRUE(slider->IsOn());
    // The knob's centre goes to the edge of the track: 200 / 2 = 100 for on and -100 for off. The
    // knob's own width of 50 is not subtracted, which would give 75.
    EXPECT_EQ(knob->anchoredPosition().x, 100.0f);
    EXPECT_EQ(knobImage->GetColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(onText->GetColor().a, 1.0f);
    EXPECT_EQ(offText->GetColor().a, 0.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(ToggleSliderTest, WithoutAnimationSwitchesAtOnceAndQuietSetsRaiseNothing) {
    slider->Toggle();
    EXPECT_FALSE(slider->IsOn());
    EXPECT_EQ(knob->anchoredPosition().x, -100.0f);
    EXPECT_EQ(knobImage->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(offText->GetColor().a, 1.0f);
    EXPECT_EQ(events, std::vector<bool>{false});
    // With the last argument false the state changes without a callback, so the list keeps the
    // single entry from Toggle.
    slider->SetToggle(true, true, false);
    EXPECT_TRUE(slider->IsOn());
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ToggleSliderTest, AnimatedMoveTintsAlongTheWayAndEndsOnTheState) {
    slider->handleAnimSpeed = 0.5f;
    slider->SetToggle(false, true, true);
    EXPECT_TRUE(slider->isHandleAnimating);
    host.RunFrames(2, 0.125f);
    // 0.25 seconds in, the knob is still between its ends, so the tint holds some of both the red
    // and the green.
    const engine::Color mid = knobImage->GetColor();
    EXPECT_GT(mid.r, 0.0f);
    EXPECT_GT(mid.g, 0.0f);
    host.RunFrames(3, 0.125f);
    EXPECT_FALSE(slider->isHandleAnimating);
    // Compared exactly: the end of the move must land on the target, not just near it.
    EXPECT_EQ(knob->anchoredPosition().x, -100.0f);
    EXPECT_EQ(knobImage->GetColor(), (engine::Color{1, 0, 0, 1}));
}

TEST(FrameworkWidgetsTest, ProgressDisplays) {
    engine::TestHost host;
    auto* go = GameObject::Create("Ring");
    auto* ring = go->AddComponent<zentu::ProgressRing>();
    ring->firstHalf = MakeRect("First");
    ring->secondHalf = MakeRect("Second");
    ring->SetProgress(0.75f);
    // Each half covers 180 degrees. At 0.75 the ring shows 270, so the first half is fully turned
    // to 0 and the second stands at 360 - 270 = 90. At 0.25 the first stands at 180 - 90 = 90 and
    // the second stays at 180.
    EXPECT_NEAR(ring->firstHalf->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(ring->secondHalf->localEulerAngles().z, 90.0f, 1e-3f);
    ring->SetProgress(0.25f);
    EXPECT_NEAR(ring->firstHalf->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(ring->secondHalf->localEulerAngles().z, 180.0f, 1e-3f);

    auto* bar = go->AddComponent<zentu::ProgressBar>();
    bar->barFillArea = MakeRect("Track", nullptr, {460, 20});
    bar->bar = MakeRect("Fill", bar->barFillArea.Get(), {10, 20});
    bar->SetProgress(0.5f);
    // SetProgress does not resize the bar at once, so code that reads the width in the same frame
    // still gets the old one.
    EXPECT_EQ(bar->bar->sizeDelta().x, 10.0f);  // waits for the end of the frame
    host.RunFrame();
    EXPECT_EQ(bar->bar->sizeDelta(), (engine::Vector2{260.0f, 20.0f}));
}

// A part destroyed by its scene reads as gone, so a later progress leaves it alone.
TEST(FrameworkWidgetsTest, ProgressDisplaysSkipAPartThatWasDestroyed) {
    engine::TestHost host;
    auto* go = GameObject::Create("Displays");
    auto* ring = go->AddComponent<zentu::ProgressRing>();
    ring->firstHalf = MakeRect("First");
    ring->secondHalf = MakeRect("Second");
    auto* bar = go->AddComponent<zentu::ProgressBar>();
    bar->barFillArea = MakeRect("Track", nullptr, {460, 20});
    bar->bar = MakeRect("Fill", bar->barFillArea.Get(), {10, 20});

    engine::Destroy(ring->firstHalf->gameObject());
    engine::Destroy(bar->bar->gameObject());
    host.RunFrames(2);
    // The fields are references that turn false once their object is gone, which is what lets the
    // displays test them before use.
    EXPECT_FALSE(ring->firstHalf);
    EXPECT_FALSE(bar->bar);

    ring->SetProgress(0.75f);
    bar->SetProgress(0.5f);
    host.RunFrame();
    // A missing first half must not stop the second from being turned.
    EXPECT_NEAR(ring->secondHalf->localEulerAngles().z, 90.0f, 1e-3f);
}

TEST(FrameworkWidgetsTest, ClickableListItemReportsOrWarns) {
    engine::TestHost host;
    engine::LogCapture log;
    auto* bare = MakeRect("Bare")->gameObject()->AddComponent<zentu::ClickableListItem>();
    (void)bare;
    auto* rowGo = MakeRect("Row")->gameObject();
    auto* button = rowGo->AddComponent<engine::Button>();
    auto* item = rowGo->AddComponent<zentu::ClickableListItem>();
    // The missing button is reported during the first frame, not when the component is added, so a
    // button may be added in between.
    host.RunFrame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ClickableListItem]"));
    EXPECT_TRUE(log.Contains("Bare"));
    button->onClick.Invoke();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[ClickableListItem] OnListItemClicked has not been set on object Row"));
    // Starts at an index no row uses, so a 4 below shows that the callback ran.
    int clicked = -1;
    item->Index = 4;
    item->Data = std::string("d");
    item->OnListItemClicked = [&](int index, const std::any& data) {
        clicked = index;
        EXPECT_EQ(std::any_cast<std::string>(data), "d");
    };
    button->onClick.Invoke();
    EXPECT_EQ(clicked, 4);
}

// Adds one after each frame it waits for. The counter is held by pointer, so it must outlive the
// routine.
engine::Routine CountFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
        ++*counter;
    }
}

TEST(FrameworkWidgetsTest, RoutineStarterRunsToTheEndThenGoes) {
    engine::TestHost host;
    int counter = 0;
    zentu::RoutineStarter::Start(CountFrames(&counter, 3));
    // Start puts the routine on a temporary object, found here by name. The Ref turns false when
    // that object is destroyed, where a raw pointer would dangle.
    engine::Ref<GameObject> temp(GameObject::Find("routine"));
    ASSERT_TRUE(temp);
    host.RunFrames(3);
    EXPECT_EQ(counter, 3);
    // The count is complete after three frames, and the temporary object is gone one frame later.
    host.RunFrame();
    EXPECT_FALSE(temp);
}

class CountingSpawn : public zentu::SpawnObject {
public:
    // Shared by all instances and kept between tests, so it has to be set to zero before use.
    static inline int spawned = 0;
    void Spawned() override { ++spawned; }
};

TEST(FrameworkWidgetsTest, SpawnerSpawnsInTheFirstFrameThenAtItsRate) {
    engine::TestHost host;
    CountingSpawn::spawned = 0;
    auto* spawner = MakeRect("Spawner")->gameObject()->AddComponent<zentu::ObjectSpawner>();
    // The template is a name and a function that adds the components to a new object.
    spawner->spawnObjectTemplate = {"spark", [](GameObject& go) {
                                        go.AddComponent<RectTransform>();
                                        go.AddComponent<CountingSpawn>();
                                    }};
    spawner->spawnRate = 0.5f;
    host.RunFrame(0.25f);
    EXPECT_EQ(CountingSpawn::spawned, 1);
    host.RunFrames(4, 0.25f);
    // One at once in the first frame, then 4 * 0.25 = 1 second at one per 0.5 seconds gives two
    // more.
    EXPECT_EQ(CountingSpawn::spawned, 3);
    ASSERT_EQ(spawner->spawnObjectPool->Instances().size(), 3u);
    // A faded-out object goes back to the pool and is handed out again.
    auto* first = spawner->spawnObjectPool->Instances()[0]->GetComponent<CountingSpawn>();
    first->FadeOut(0.25f);
    host.RunFrames(1, 0.25f);
    EXPECT_TRUE(first->GetComponent<zentu::PoolObject>()->isInPool);
    EXPECT_EQ(first->GetComponent<engine::CanvasGroup>()->GetAlpha(), 0.0f);
    // Spawns fall at 0.25, 0.75, 1.25 and 1.75 seconds. This frame reaches 1.75 and takes the
    // faded object from the pool, so the instance count stays at 3.
    host.RunFrames(1, 0.25f);
    EXPECT_EQ(spawner->spawnObjectPool->Instances().size(), 3u);
    EXPECT_FALSE(first->GetComponent<zentu::PoolObject>()->isInPool);
    CountingSpawn::spawned = 0;
}

}  // namespace
