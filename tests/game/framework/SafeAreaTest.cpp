/*
 * Compares the anchors that safe-area components compute with values worked out from screen size,
 * safe area and banner height. One component works on a single rectangle and listens to static
 * events for banner and safe-area changes. CanvasHelper watches the screen from frame to frame and
 * re-anchors the safe-area child of every helper. Because events and screen settings reach beyond
 * one object, the tests also check that listeners go away.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/framework/AdjustRectTransformForSafeArea.h"
#include "game/framework/CanvasHelper.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using framework_test::SceneFixture;
using zentu::AdjustRectTransformForSafeArea;

// Adds nothing to the base class, so the tests see the base's own behaviour.
class Layout : public AdjustRectTransformForSafeArea {};

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}

TEST(AdjustRectTransformForSafeArea, AnchorsFromSafeAreaAndBanner) {
    struct Case {
        const char* name;
        int width, height;
        engine::Rect safeArea;
        bool safe, banner;
        engine::Vector2 min, max;
    };
    // Anchors are shares of the screen height. On 2400, a safe area from 80 with height 2200 gives
    // 80 / 2400 at the bottom and 2280 / 2400 at the top. The banner's 150 is added above the
    // lower inset, 80 + 150 = 230, or counted from the screen edge when the safe area is not
    // applied.
    const Case cases[] = {
        {"whole screen", 1080, 1920, {0, 80, 1080, 1800}, false, false, {0, 0}, {1, 1}},
        {"safe area only",
         1080,
         2400,
         {0, 80, 1080, 2200},
         true,
         false,
         {0, 80.0f / 2400},
         {1, 2280.0f / 2400}},
        {"safe area and banner",
         1080,
         2400,
         {0, 80, 1080, 2200},
         true,
         true,
         {0, 230.0f / 2400},
         {1, 2280.0f / 2400}},
        {"banner on the whole screen",
         1080,
         2400,
         {0, 80, 1080, 2200},
         false,
         true,
         {0, 150.0f / 2400},
         {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture s(c.width, c.height);
        engine::Screen::SetSafeArea(c.safeArea);
        // The banner is showing in every case, so only the component's own flag decides whether
        // room is left for it.
        s.AddBanner()->ShowBannerAd();
        auto* layout = s.Rect("layout")->AddComponent<Layout>();
        layout->adjustForSafeArea = c.safe;
        layout->adjustForBannerAd = c.banner;
        s.host.RunFrame();
        EXPECT_FLOAT_EQ(layout->GetRectTransform()->anchorMin().x, c.min.x);
        EXPECT_FLOAT_EQ(layout->GetRectTransform()->anchorMin().y, c.min.y);
        EXPECT_FLOAT_EQ(layout->GetRectTransform()->anchorMax().x, c.max.x);
        EXPECT_FLOAT_EQ(layout->GetRectTransform()->anchorMax().y, c.max.y);
    }
}

TEST(AdjustRectTransformForSafeArea, ReanchorsOnEventsUntilDestroyed) {
    SceneFixture s(1080, 2400);
    framework_test::StandInBanner* banner = s.AddBanner();
    auto* aware = s.Rect("aware")->AddComponent<Layout>();
    aware->adjustForBannerAd = true;
    auto* plain = s.Rect("plain")->AddComponent<Layout>();
    plain->adjustForSafeArea = true;
    // Taken after both components were added but before a frame has run; the two subscriptions
    // appear only in the frame that follows.
    const std::size_t before = AdjustRectTransformForSafeArea::OnForceUpdateSafeArea.Count();
    s.host.RunFrame();
    EXPECT_EQ(AdjustRectTransformForSafeArea::OnForceUpdateSafeArea.Count(), before + 2);

    banner->ShowBannerAd();
    EXPECT_FLOAT_EQ(aware->GetRectTransform()->anchorMin().y, 150.0f / 2400);
    banner->height = 0;
    banner->HideBannerAd();
    EXPECT_FLOAT_EQ(aware->GetRectTransform()->anchorMin().y, 0.0f);

    // Changing the safe area alone is not relied on here; the event makes the component compute
    // 240 / 2400 = 0.1.
    engine::Screen::SetSafeArea({0, 240, 1080, 2000});
    AdjustRectTransformForSafeArea::OnForceUpdateSafeArea.Invoke();
    EXPECT_FLOAT_EQ(plain->GetRectTransform()->anchorMin().y, 0.1f);

    // The events are static and outlive these objects, so a subscription left behind would later
    // call into a destroyed component.
    engine::Destroy(aware->gameObject());
    engine::Destroy(plain->gameObject());
    s.host.RunFrame();
    EXPECT_EQ(AdjustRectTransformForSafeArea::OnForceUpdateSafeArea.Count(), before);
    EXPECT_EQ(zentu::SafeAreaBanner::OnBannerShow.Count(), 0u);
}

TEST(AdjustRectTransformForSafeArea, NoCanvasLeavesTheAnchorsAndAnEmptyScreenGivesFiniteOnes) {
    SceneFixture s;
    engine::GameObject* loose = engine::GameObject::Create("loose");
    loose->AddComponent<engine::RectTransform>()->SetAnchorMin({0.25f, 0.25f});
    {
        engine::LogCapture log;
        // The canvas is looked up by name, so renaming it makes the lookup fail. The component
        // then logs an error and keeps the anchors it had.
        s.canvas->gameObject()->SetName("Other");
        loose->AddComponent<Layout>();
        s.host.RunFrame();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FAILED TO GET CANVAS;"));
        EXPECT_FLOAT_EQ(RectOf(loose)->anchorMin().x, 0.25f);
    }
    // A zero-sized window (minimised) must never give infinite or NaN anchors.
    engine::Screen::SetSize(0, 0);
    auto* layout = s.Rect("layout")->AddComponent<Layout>();
    // Assigned by hand because the canvas still has its other name; without it the component would
    // stop at the lookup and never compute anchors from the empty screen.
    layout->canvas = s.canvas;
    layout->GetRectTransform()->SetAnchorMin({0.25f, 0.25f});
    s.host.RunFrame();
    const engine::Vector2 min = layout->GetRectTransform()->anchorMin();
    const engine::Vector2 max = layout->GetRectTransform()->anchorMax();
    EXPECT_TRUE(std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y));
}

TEST(CanvasHelper, FirstHelperPollsAndASafeAreaChangeReanchorsEverySafeAreaChild) {
    SceneFixture s(1080, 2400);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Screen::SetSafeArea({0, 0, 1080, 2400});
    engine::GameObject* safeA = nullptr;
    engine::GameObject* safeB = nullptr;
    for (engine::GameObject** safe : {&safeA, &safeB}) {
        engine::GameObject* c = s.Rect("helper");
        c->AddComponent<engine::Canvas>();
        *safe = s.Rect("SafeArea", c->transform());
        // Added after the SafeArea child, so the child is already there when the helper looks for
        // it.
        c->AddComponent<CanvasHelper>();
    }
    s.host.RunFrame();
    engine::Screen::SetSafeArea({0, 120, 1080, 2160});
    s.host.RunFrame();
    for (engine::GameObject* safe : {safeA, safeB}) {
        // 120 / 2400 = 0.05 at the bottom and (120 + 2160) / 2400 = 0.95 at the top, on both
        // canvases although only the first helper polls.
        EXPECT_FLOAT_EQ(RectOf(safe)->anchorMin().y, 0.05f);
        EXPECT_FLOAT_EQ(RectOf(safe)->anchorMax().y, 0.95f);
    }
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize().y, RectOf(safeA)->rect().height);

    int turns = 0;
    const int id = CanvasHelper::onOrientationChange.AddListener([&] { ++turns; });
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    s.host.RunFrames(2);
    EXPECT_EQ(turns, 1);  // raised once, by the first helper only
    EXPECT_TRUE(CanvasHelper::isLandscape());
    // The listener refers to the local turns, so it must be removed before the test returns.
    CanvasHelper::onOrientationChange.RemoveListener(id);
    // Goes back to portrait and runs a frame so that the helper's static orientation follows and
    // is not left in landscape.
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    s.host.RunFrame();
}

}  // namespace
