/*
 * Opens and closes popups through their manager and directly, and checks the close callback, the
 * list of open popups, the animations and the side effects on the banner and coin counter. Most
 * tests use PopupScene, which registers popups under one-letter ids and wakes the manager only
 * once its registry is full. Without an animation time, one frame is enough to settle a popup; the
 * animation tests pass 1 s and sample states in between.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/Popup.h"
#include "game/framework/PopupCoinDisplay.h"
#include "game/framework/PopupManager.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using framework_test::SceneFixture;
using zentu::Popup;
using zentu::PopupData;
using zentu::PopupManager;

// Remembers the last close and counts how many there were. The callback captures this, so the
// record must stay in place for as long as a popup may still call it.
struct Closed {
    int calls = 0;
    bool cancelled = false;
    PopupData data;
    Popup::PopupClosed Callback() {
        return [this](bool c, const PopupData& d) {
            ++calls;
            cancelled = c;
            data = d;
        };
    }
};

// Stands for the coin counter and starts visible. No test hands it to a popup, so the popup has to
// find it in the scene.
class CoinDisplay : public engine::Behaviour, public zentu::PopupCoinDisplay {
public:
    void ShowCoinDisplay() override { shown = true; }
    void HideCoinDisplay() override { shown = false; }
    bool shown = true;
};

struct PopupScene : SceneFixture {
    PopupManager* manager = nullptr;
    std::vector<Popup*> popups;

    /// Registers popups "a", "b", ... in that order under a manager, then wakes the manager.
    explicit PopupScene(int count, float animDuration = 0.0f) {
        engine::GameObject* holder = engine::GameObject::Create("Popups");
        holder->SetActive(false);  // the registry is filled before the manager wakes
        manager = holder->AddComponent<PopupManager>();
        for (int i = 0; i < count; ++i) {
            // Index 0 gives "a", 1 gives "b"; a count above 26 would run past the letters.
            const std::string id(1, static_cast<char>('a' + i));
            Popup* popup = Rect("popup_" + id)->AddComponent<Popup>();
            popup->canAndroidBackClosePopup = true;
            popup->animDuration = animDuration;
            manager->popupInfos.push_back({id, popup});
            popups.push_back(popup);
        }
        holder->SetActive(true);
        host.RunFrame();
    }

    // Expects a CanvasGroup on the popup's object and does not check for null.
    float Alpha(Popup* p) { return p->gameObject()->GetComponent<engine::CanvasGroup>()->GetAlpha(); }
};

TEST(PopupManager, StartsEveryPopupHiddenAndInactive) {
    PopupScene s(2);
    for (Popup* p : s.popups) {
        EXPECT_FALSE(p->IsShowing());
        EXPECT_FALSE(p->gameObject()->activeSelf());
    }
    EXPECT_EQ(s.manager->GetPopupById("b"), s.popups[1]);
    // Ids are case-sensitive, and an id that is not registered gives null.
    EXPECT_EQ(s.manager->GetPopupById("B"), nullptr);
}

TEST(PopupManager, EveryWayOfClosingCallsBackOnceWithItsFlagAndData) {
    struct Case {
        const char* name;
        std::function<void(PopupScene&)> close;
        bool cancelled;
        std::vector<std::string> data;
    };
    // Closing counts as cancelled only for the back key and where the caller passes true; the
    // button and both manager calls report false. The data is what the closer supplied, empty when
    // it gave none.
    const Case cases[] = {
        {"back key", [](PopupScene& s) { s.manager->CloseActivePopup(); }, true, {}},
        {"button", [](PopupScene& s) { s.popups[0]->HideWithAction("play_next"); }, false, {"play_next"}},
        {"manager hide", [](PopupScene& s) { s.manager->Hide("a"); }, false, {}},
        {"close all", [](PopupScene& s) { s.manager->CloseAllPopups(); }, false, {}},
        {"code",
         [](PopupScene& s) { s.popups[0]->Hide(true, {std::any(std::string("back"))}); },
         true,
         {"back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps one way of closing from affecting the next.
        PopupScene s(1);
        Closed closed;
        s.manager->Show("a", {}, closed.Callback());
        s.host.RunFrame();
        c.close(s);
        s.popups[0]->Hide(false, {});  // a second close of a closed popup calls nobody
        s.manager->Hide("a");
        ASSERT_EQ(closed.calls, 1);
        EXPECT_EQ(closed.cancelled, c.cancelled);
        std::vector<std::string> data;
        // any_cast throws unless the stored type matches exactly, so HideWithAction has to store a
        // std::string and not a character pointer.
        for (const std::any& item : closed.data) data.push_back(std::any_cast<std::string>(item));
        EXPECT_EQ(data, c.data);
        // The popup leaves the list during the close call itself, while its object is checked for
        // being inactive only after a frame.
        EXPECT_TRUE(s.manager->ActivePopups().empty());
        s.host.RunFrame();
        EXPECT_FALSE(s.popups[0]->gameObject()->activeSelf());
    }
}

TEST(PopupManager, UnknownIdLogsAndCallsBackCancelled) {
    PopupScene s(1);
    engine::LogCapture log;
    Closed closed;
    // With no popup to open, the callback comes straight away, marked as cancelled, so a caller
    // waiting for the popup to close is not left hanging.
    s.manager->Show("missing", {}, closed.Callback());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[PopupController] Popup with id missing does not exist"));
    EXPECT_EQ(closed.calls, 1);
    EXPECT_TRUE(closed.cancelled);
    EXPECT_TRUE(closed.data.empty());
    EXPECT_TRUE(s.manager->ActivePopups().empty());
    s.manager->Hide("missing");
    EXPECT_FALSE(s.manager->IsPopupShowing("missing"));
}

TEST(PopupManager, BackKeyClosesNewestFirstAndARefusingPopupBlocks) {
    PopupScene s(2);
    s.manager->Show("a");
    s.manager->Show("b");
    s.manager->Show("b");  // opening an open popup does not list it twice
    ASSERT_EQ(s.manager->ActivePopups(), (std::vector<Popup*>{s.popups[0], s.popups[1]}));
    EXPECT_TRUE(s.manager->CloseActivePopup());
    EXPECT_FALSE(s.popups[1]->IsShowing());
    EXPECT_TRUE(s.popups[0]->IsShowing());

    s.popups[0]->canAndroidBackClosePopup = false;
    // Returns true although nothing closes: an open popup that refuses the back key still uses it
    // up, and the key does not pass on. Only with no popup open is the result false.
    EXPECT_TRUE(s.manager->CloseActivePopup());
    EXPECT_TRUE(s.popups[0]->IsShowing());
    s.popups[0]->Hide(false);
    EXPECT_FALSE(s.manager->CloseActivePopup());
}

TEST(PopupManager, CallbackOpeningAnotherPopupKeepsItListed) {
    PopupScene s(2);
    // The callback runs while "a" is still being closed, so the list changes in the middle of that
    // work. Taking "a" out must not remove or overwrite the newly added "b".
    s.manager->Show("a", {}, [&](bool, const PopupData&) { s.manager->Show("b"); });
    s.popups[0]->Hide(false);
    EXPECT_EQ(s.manager->ActivePopups(), (std::vector<Popup*>{s.popups[1]}));
}

TEST(Popup, ReopenedDuringItsFadeOutStaysActiveAndFadesInAgain) {
    PopupScene s(1, 1.0f);
    Popup* p = s.popups[0];
    p->Show();
    EXPECT_FLOAT_EQ(s.Alpha(p), 0.0f);  // drawn at its start before the first frame
    s.host.RunFor(1.0f, 0.1f);
    EXPECT_FLOAT_EQ(s.Alpha(p), 1.0f);
    p->Hide(false);
    s.host.RunFor(0.5f, 0.1f);
    EXPECT_LT(s.Alpha(p), 1.0f);
    // Halfway through the fade-out the popup starts over from alpha 0 instead of continuing from
    // its current value.
    p->Show();
    EXPECT_FLOAT_EQ(s.Alpha(p), 0.0f);
    // 2 s is longer than the 0.5 s the old fade-out had left, so a leftover step that switched the
    // popup off at its end would show here.
    s.host.RunFor(2.0f, 0.1f);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(s.Alpha(p), 1.0f);
}

TEST(Popup, ZoomScalesItsContainerAndSkipsAMissingOne) {
    PopupScene s(2, 1.0f);
    Popup* zoom = s.popups[0];
    zoom->animType = Popup::AnimType::Zoom;
    // With a straight curve the scale equals the elapsed share of the 1 s, so 0.5 s gives 0.5.
    zoom->animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::GameObject* panel = s.Rect("panel", zoom->transform());
    zoom->animContainer = panel->GetComponent<engine::RectTransform>();
    Popup* bare = s.popups[1];
    // No animContainer is set, so there is nothing to scale, but the popup must still reach full
    // alpha.
    bare->animType = Popup::AnimType::Zoom;

    zoom->Show();
    bare->Show();
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.0f);
    s.host.RunFor(0.5f, 0.05f);
    EXPECT_NEAR(panel->transform()->localScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(panel->transform()->localScale().y, 0.5f, 1e-4);
    s.host.RunFor(1.0f, 0.05f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(s.Alpha(bare), 1.0f);
}

TEST(Popup, BannerFollowsPopupsThatAskForIt) {
    PopupScene s(2);
    framework_test::StandInBanner* banner = s.AddBanner();
    Popup* plain = s.popups[0];
    Popup* noAds = s.popups[1];
    noAds->hidesBanner = true;
    plain->adjustForBannerAd = true;

    s.manager->Show("a");
    EXPECT_TRUE(banner->showing);  // a plain popup brings the banner up
    s.host.RunFrame();
    auto* rect = plain->gameObject()->GetComponent<engine::RectTransform>();
    // The banner is 150 high on a 1920 high screen, so the popup's bottom edge moves up by that
    // share.
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 150.0f / 1920.0f);

    s.manager->Show("b");
    EXPECT_FALSE(banner->showing);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.0f);  // re-anchored on the hide event
    s.manager->Hide("b");
    EXPECT_TRUE(banner->showing);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 150.0f / 1920.0f);

    const int shows = banner->showCalls;
    // "b" takes the banner down first, so closing "a" would be noticed if it wrongly brought the
    // banner back.
    s.manager->Show("b");
    s.manager->Hide("a");  // a popup that does not hide the banner leaves it alone on close
    EXPECT_EQ(banner->showCalls, shows);
    // The banner is already down because of "b"; ShowNoAd must keep it there, where Show("a")
    // earlier raised it.
    s.manager->ShowNoAd("a");
    EXPECT_FALSE(banner->showing);
}

TEST(Popup, CoinCounterFollowsTheFlags) {
    PopupScene s(1);
    auto* coins = engine::GameObject::Create("Coins")->AddComponent<CoinDisplay>();
    Popup* p = s.popups[0];
    p->showCoinDisplay = false;
    p->Show();
    EXPECT_FALSE(coins->shown);
    // Closing brings the counter back by default; hideCoinDisplayOnHide, set below, leaves it
    // hidden after the close.
    p->Hide(false);
    EXPECT_TRUE(coins->shown);
    p->hideCoinDisplayOnHide = true;
    p->Show();
    p->Hide(false);
    EXPECT_FALSE(coins->shown);
}

}  // namespace
