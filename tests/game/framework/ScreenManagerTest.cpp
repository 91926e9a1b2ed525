/*
 * Drives the screen and popup managers through a small scene of three screens and two popups, and
 * checks which screen is current, what is drawn and what the back stack holds. Navigation starts
 * from Show, Back, BackTo, Home or the back key. Transitions then advance as the host runs, so a
 * test that looks at the end of one has to run past its one second. Tests that are not about
 * motion switch the animation off and can check the result at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenBackButton.h"
#include "game/framework/ScreenManager.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using framework_test::SceneFixture;
using zentu::Popup;
using zentu::PopupManager;
using zentu::Screen;
using zentu::ScreenManager;
using Type = Screen::TransitionInfo::Type;

struct ScreenScene : SceneFixture {
    ScreenManager* manager = nullptr;
    PopupManager* popups = nullptr;
    std::vector<Screen*> screens;
    // The from and to ids of each switch, oldest first. Opening the home screen at the start adds
    // no pair.
    std::vector<std::pair<std::string, std::string>> switches;

    /// Screens "main", "level", "game", each with the transition given (duration 1 s), and two popups
    /// "open" (the back key may close it) and "stuck" (it may not).
    explicit ScreenScene(bool animate = true, Type type = Type::Swipe) {
        engine::GameObject* holder = engine::GameObject::Create("Managers");
        // The holder stays inactive until the screens and popups are listed, so the managers do
        // not start on empty lists.
        holder->SetActive(false);
        manager = holder->AddComponent<ScreenManager>();
        popups = holder->AddComponent<PopupManager>();
        for (const char* id : {"main", "level", "game"}) {
            Screen* screen = Rect(id)->AddComponent<Screen>();
            screen->id = id;
            // Showing and hiding get the same settings, so the screen that leaves moves in the
            // same way and for as long as the one that enters.
            for (Screen::TransitionInfo* info : {&screen->showTransition, &screen->hideTransition}) {
                info->animate = animate;
                info->animationType = type;
                info->animationDuration = 1.0f;
            }
            manager->screens.emplace_back(screen);
            screens.push_back(screen);
        }
        for (const char* id : {"open", "stuck"}) {
            Popup* popup = Rect(id)->AddComponent<Popup>();
            popup->canAndroidBackClosePopup = std::string(id) == "open";
            popups->popupInfos.push_back({id, popup});
        }
        holder->SetActive(true);
        manager->OnSwitchingScreens.Add(manager, [this](std::string from, std::string to) {
            switches.emplace_back(std::move(from), std::move(to));
        });
        // One frame brings the home screen up, so each test begins with "main" current.
        host.RunFrame();
    }

    Screen* Get(const char* id) { return manager->GetScreenById(id); }
    // Sideways offset from the resting place: 0 is in position, and a swipe begins or ends 1080 to
    // one side.
    float X(const char* id) { return Get(id)->GetRectTransform()->anchoredPosition().x; }
    float Alpha(const char* id) { return Get(id)->Group().GetAlpha(); }
};

TEST(ScreenManager, StartsOnTheHomeScreenWithTheOthersInvisible) {
    ScreenScene s;
    EXPECT_EQ(s.manager->CurrentScreenId(), "main");
    EXPECT_TRUE(s.Get("main")->IsShowing());
    EXPECT_FALSE(s.Get("level")->IsShowing());
    EXPECT_FALSE(s.Get("game")->Group().interactable);
    EXPECT_TRUE(s.manager->BackStack().empty());
    EXPECT_TRUE(s.switches.empty());
}

TEST(ScreenManager, BackKeyClosesThePopupThenGoesBackThenQuitsAtHome) {
    ScreenScene s;
    // Leaves "main" and "level" on the back stack under "game", which gives the back key two steps
    // before it reaches home.
    s.manager->Show("level");
    s.manager->Show("game");
    s.popups->Show("open");

    // The popup uses up this press, so the screen underneath stays where it is.
    s.PressBack();
    EXPECT_FALSE(s.popups->IsPopupShowing("open"));
    EXPECT_EQ(s.manager->CurrentScreenId(), "game");

    s.popups->Show("stuck");
    s.PressBack();  // a popup that refuses keeps the back key from the screens
    EXPECT_TRUE(s.popups->IsPopupShowing("stuck"));
    EXPECT_EQ(s.manager->CurrentScreenId(), "game");
    // The back key cannot close this one, so it is hidden through the manager; after that the
    // presses reach the screens again.
    s.popups->Hide("stuck");

    s.PressBack();
    EXPECT_EQ(s.manager->CurrentScreenId(), "level");
    s.PressBack();
    EXPECT_EQ(s.manager->CurrentScreenId(), "main");
    EXPECT_FALSE(engine::Application::isQuitRequested());
    // Even at home an open popup takes the press first, so quitting needs a second one.
    s.popups->Show("open");
    s.PressBack();
    EXPECT_FALSE(engine::Application::isQuitRequested());
    s.PressBack();
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST(ScreenManager, SwipeAndFadeRunFromAndToTheRightValues) {
    struct Case {
        Type type;
        bool back;
        float enterFrom, leaveTo;  // x for a swipe, alpha for a fade
    };
    // Going forward, the new screen comes in from +1080 while the old one leaves to -1080; going
    // back mirrors both. A fade has no direction, so its two rows are alike.
    const Case cases[] = {
        {Type::Swipe, false, 1080.0f, -1080.0f},
        {Type::Swipe, true, -1080.0f, 1080.0f},
        {Type::Fade, false, 0.0f, 0.0f},
        {Type::Fade, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type == Type::Swipe ? "swipe" : "fade") + (c.back ? " back" : " forward"));
        ScreenScene s(true, c.type);
        const char* leaving = "main";
        const char* entering = "level";
        // The way back needs a finished way forward first: 1.5 s is more than the 1 s transition,
        // so "level" is at rest when Back is called. The names are swapped because "level" now
        // leaves and "main" enters.
        if (c.back) {
            s.manager->Show("level");
            s.host.RunFor(1.5f, 0.1f);
            std::swap(leaving, entering);
            s.manager->Back();
        } else {
            s.manager->Show("level");
        }
        // Picks the quantity that the transition moves, so one set of checks serves both kinds. At
        // rest it is 0 for x and 1 for alpha.
        auto value = [&](const char* id) { return c.type == Type::Swipe ? s.X(id) : s.Alpha(id); };
        EXPECT_FLOAT_EQ(value(entering), c.enterFrom);  // drawn at the start before any frame
        EXPECT_FLOAT_EQ(value(leaving), c.type == Type::Swipe ? 0.0f : 1.0f);
        EXPECT_FALSE(s.Get(leaving)->Group().interactable);  // a leaving screen takes no taps
        EXPECT_FALSE(s.Get(leaving)->Group().blocksRaycasts);
        // Halfway through the transition. The 0.6 s run further down brings the total to 1.1 s,
        // just past the end, where the final values must be exact.
        s.host.RunFor(0.5f, 0.1f);
        EXPECT_TRUE(s.Get(leaving)->IsShowing());  // still drawn while it leaves
        s.host.RunFor(0.6f, 0.1f);
        EXPECT_FLOAT_EQ(value(entering), c.type == Type::Swipe ? 0.0f : 1.0f);
        if (c.type == Type::Swipe) {
            EXPECT_FLOAT_EQ(s.X(leaving), c.leaveTo);
        }
        EXPECT_FALSE(s.Get(leaving)->IsShowing());
        EXPECT_TRUE(s.Get(entering)->Group().interactable);
    }
}

TEST(ScreenManager, ShowingAScreenAgainDuringItsHideStopsTheHide) {
    for (Type type : {Type::Swipe, Type::Fade}) {
        ScreenScene s(true, type);
        s.manager->Show("level");
        // "main" is halfway out when Back calls it in again. The 2 s that follow outlast the rest
        // of the old hide, so if it were still running it would leave "main" shifted, faded or
        // closed to taps.
        s.host.RunFor(0.5f, 0.1f);
        s.manager->Back();
        s.host.RunFor(2.0f, 0.1f);
        EXPECT_EQ(s.manager->CurrentScreenId(), "main");
        EXPECT_FLOAT_EQ(s.Alpha("main"), 1.0f);
        EXPECT_FLOAT_EQ(s.X("main"), 0.0f);
        EXPECT_TRUE(s.Get("main")->Group().interactable);
        EXPECT_FALSE(s.Get("level")->IsShowing());
    }
}

TEST(ScreenManager, BackStackAndSwitchEvents) {
    // Without animation each call takes full effect at once, so no frames are run between the
    // steps.
    ScreenScene s(false);
    int transitions = 0;
    s.Get("game")->showTransition.onTransition.AddListener([&] { ++transitions; });
    s.manager->Show("level");
    s.manager->Show("game");
    EXPECT_EQ(transitions, 1);  // raised by an immediate screen too
    // The stack holds the screens left behind, oldest first, and not the current one.
    EXPECT_EQ(s.manager->BackStack(), (std::vector<std::string>{"main", "level"}));
    s.manager->Show("game");  // the current screen: nothing at all
    // Still only main to level and level to game; showing the current screen raises no event.
    EXPECT_EQ(s.switches.size(), 2u);

    // Goes straight from "game" to "main" without stopping at "level", and empties the stack.
    s.manager->Home();
    EXPECT_EQ(s.switches.back(), (std::pair<std::string, std::string>{"game", "main"}));
    EXPECT_TRUE(s.manager->BackStack().empty());
    EXPECT_TRUE(s.Get("main")->IsShowing());
    EXPECT_FALSE(s.Get("game")->IsShowing());

    s.manager->Show("level");
    s.manager->Show("game");
    // The stack is "main", "level", so this passes over "level" to reach the id asked for.
    s.manager->BackTo("main");
    EXPECT_EQ(s.manager->CurrentScreenId(), "main");
    s.manager->Show("level");
    s.manager->Show("game");
    s.manager->BackTo("daily");  // not on the stack: home
    EXPECT_EQ(s.manager->CurrentScreenId(), "main");
    EXPECT_TRUE(s.manager->BackStack().empty());

    engine::LogCapture log;
    // At home the stack is empty, so this only logs a warning and the current screen stays.
    s.manager->Back();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[ScreenController] There is no screen on the back stack to go back to."));
    // An unknown id is reported by two separate messages and leaves the current screen as it was.
    s.manager->Show("nowhere");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[ScreenTransitionController] No Screen exists with the id nowhere"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[ScreenController] Could not find screen with the given screenId: nowhere"));
    EXPECT_EQ(s.manager->CurrentScreenId(), "main");
}

TEST(ScreenManager, ShowingAScreenBringsTheBannerUp) {
    ScreenScene s(false);
    framework_test::StandInBanner* banner = s.AddBanner();
    // The banner is checked with no frame run in between, so it has to come up within the call
    // itself.
    s.manager->Show("level");
    EXPECT_TRUE(banner->showing);
}

TEST(ScreenBackButton, FadesInAwayFromHomeAndOutOnIt) {
    // The screens switch at once here, but the button's own fade still takes time, which is why
    // 0.6 s is run before its alpha is read.
    ScreenScene s(false);
    engine::GameObject* go = s.Rect("back");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* button = go->AddComponent<engine::Button>();
    // Works on the group and the button of the same object: it fades the one and answers a click
    // on the other with a step back.
    go->AddComponent<zentu::ScreenBackButton>();
    s.host.RunFrame();
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    s.manager->Show("level");
    s.host.RunFor(0.6f, 0.1f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    s.manager->Show("game");  // neither end is home: no change
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    // "level" is on top of the stack, so the click leads there and not home.
    button->onClick.Invoke();
    EXPECT_EQ(s.manager->CurrentScreenId(), "level");
    s.manager->Home();
    // Still fully drawn right after the switch, as the fade out needs frames to run.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    s.host.RunFor(0.6f, 0.1f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

}  // namespace
