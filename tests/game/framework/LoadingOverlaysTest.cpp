/*
 * Steps a loading screen and a download popup through frames of fixed length on a headless host,
 * so the fill expected at each moment can be worked out by hand. The popup fixture builds on the
 * plain one and wires the popup's fields before the first frame runs. It also listens to an event
 * that belongs to the popup class rather than to one popup, so every test has to unsubscribe when
 * it ends.
 */
#include "game/framework/LoadingOverlays.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

struct OverlayTest : ::testing::Test {
    engine::TestHost host;
    engine::Localization loc;

    engine::Image* MakeImage(const char* name) {
        auto* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Image>();
    }
};

TEST_F(OverlayTest, LanguageChangeShowsTheCoverForASecondAndTheSameLanguageDoesNot) {
    loc.SetCurrentLanguage("en");
    GameObject* go = GameObject::Create("Loading");
    auto* screen = go->AddComponent<Glyphor::UILoading_Screen>();
    auto* cg = go->AddComponent<engine::CanvasGroup>();
    screen->canvasGroup = cg;
    screen->fillImage = MakeImage("Fill");
    screen->localization = &loc;
    host.RunFrame(0.25f);
    EXPECT_EQ(cg->GetAlpha(), 0.0f);
    EXPECT_EQ(screen->lang, "en");
    // Setting the same language again and localizing everything both leave the cover hidden, since
    // lang already holds "en".
    loc.SetCurrentLanguage("en");
    loc.LocalizeAll();
    EXPECT_EQ(cg->GetAlpha(), 0.0f);
    loc.SetCurrentLanguage("de");
    EXPECT_EQ(cg->GetAlpha(), 1.0f);
    EXPECT_TRUE(cg->blocksRaycasts);
    // The cover stays up for four frames of 0.25 s. Half of that second has passed here; the next
    // two frames finish it and put alpha and fill back to 0.
    host.RunFrames(2, 0.25f);
    const float fill = screen->fillImage->GetFillAmount();
    EXPECT_GT(fill, 0.2f);  // eased, ahead of a straight 0.2
    EXPECT_LT(fill, 1.0f);
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(cg->GetAlpha(), 0.0f);
    EXPECT_EQ(screen->fillImage->GetFillAmount(), 0.0f);
}

struct DownloadPopupTest : OverlayTest {
    // The base fixture is built first, so the host exists before this object is created. go must
    // stay declared ahead of popup and cg, whose initialisers use it.
    GameObject* go = GameObject::Create("Download");
    Glyphor::UI_DownloadPopup* popup = go->AddComponent<Glyphor::UI_DownloadPopup>();
    engine::CanvasGroup* cg = go->AddComponent<engine::CanvasGroup>();
    engine::Text* message = GameObject::Create("Message")->AddComponent<engine::Text>();
    GameObject* bar = GameObject::Create("Bar");
    int completions = 0;

    void SetUp() override {
        popup->canvasGroup = cg;
        popup->fillImage = MakeImage("Fill");
        popup->internetIcon = MakeImage("Icon");
        popup->fillContainer = bar;
        popup->messageText = message;
        Glyphor::UI_DownloadPopup::OnProgressComplete.Add(this, [this] { ++completions; });
        host.RunFrame(0.1f);
    }
    // The event outlives the fixture and its listener captures this, so a listener left behind
    // would write to a destroyed fixture.
    void TearDown() override { Glyphor::UI_DownloadPopup::OnProgressComplete.RemoveAll(this); }
};

TEST_F(DownloadPopupTest, SpeedUpFillsFiftyTimesFaster) {
    EXPECT_FALSE(popup->Showing());
    popup->ShowLoadingScreen(10.0f);
    popup->SpeedUp();
    // 10 s at fifty times the speed is 0.2 s, which these two frames cover.
    host.RunFrames(2, 0.1f);
    EXPECT_EQ(message->GetText(), "Loading files...");
    EXPECT_EQ(popup->fillImage->GetFillAmount(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Raised on each frame at the end until the time has passed, then no more.
    host.RunFrames(3, 0.1f);
    EXPECT_EQ(completions, 2);
    host.RunFrames(3, 0.1f);
    EXPECT_EQ(completions, 2);
}

TEST_F(DownloadPopupTest, NoInternetFreezesTheBarUntilItComesBack) {
    popup->ShowLoadingScreen(2.0f);
    host.RunFrames(5, 0.1f);
    const float before = popup->fillImage->GetFillAmount();
    EXPECT_NEAR(before, 0.25f, 1e-4f);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    host.RunFrames(5, 0.1f);
    EXPECT_EQ(message->GetText(), "No internet access!");
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_TRUE(popup->internetIcon->gameObject()->activeSelf());
    EXPECT_EQ(popup->fillImage->GetFillAmount(), before);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    host.RunFrame(0.1f);
    EXPECT_EQ(message->GetText(), "Loading files...");
    EXPECT_TRUE(bar->activeSelf());
    // Offline frames add nothing: 0.5 s before the break plus this 0.1 s gives 0.6 / 2 = 0.3.
    EXPECT_NEAR(popup->fillImage->GetFillAmount(), 0.3f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
