/*
 * Drives simulated pointers, a wheel and keys through small UI scenes and checks which objects
 * respond. The EventSystem tests build a fresh UiKit, add rects and components under its root,
 * feed input with Tap, Drag or the calls on events(), then read click counters, a log or a scroll
 * position. Input given through events() needs a Frame() before its effects are checked.
 * Coordinates are screen units with y pointing up, and {540, 960} is the middle of the root. The
 * UiEvent test needs no scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using testing_ui::At;
using testing_ui::Fill;
using testing_ui::UiKit;

// Appends one word per callback to a single string, so one comparison checks both which callbacks
// came and in what order. The trailing space after each word is part of the expected text.
struct Spy : UiBehaviour, PointerDownHandler, PointerUpHandler, PointerClickHandler, PointerEnterHandler, PointerExitHandler {
    void OnPointerDown(PointerEvent&) override { log += "down "; }
    void OnPointerUp(PointerEvent&) override { log += "up "; }
    void OnPointerClick(PointerEvent&) override { log += "click "; }
    void OnPointerEnter(PointerEvent&) override { log += "enter "; }
    void OnPointerExit(PointerEvent&) override { log += "exit "; }
    std::string log;
};

// Builds a 200 x 100 button whose Image gives pointers something to hit. The counter is captured
// by reference, so it must still be alive when the last click arrives.
Button& MakeButton(UiKit& kit, const char* name, RectTransform& parent, Vector2 pos, int& clicks) {
    RectTransform& rt = kit.Rect(name, parent, At(pos, {200, 100}));
    Image& img = kit.Add<Image>(rt);
    Button& b = kit.Add<Button>(rt);
    b.targetGraphic = &img;
    b.onClick.AddListener([&clicks] { ++clicks; });
    return b;
}

TEST(EventSystem, ClickReachesTheTopMostGraphicOnly) {
    UiKit kit;
    int lower = 0;
    int upper = 0;
    MakeButton(kit, "lower", kit.root(), {0, 0}, lower);
    MakeButton(kit, "upper", kit.root(), {50, 0}, upper);  // later sibling: drawn on top
    // The buttons span x 440 to 640 and 490 to 690, so 600 lies in both, 460 in the lower one
    // alone and 840 in neither.
    kit.Tap({540 + 60, 960});
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    kit.Tap({540 - 80, 960});  // only the lower one is there
    EXPECT_EQ(lower, 1);
    kit.Tap({540 + 300, 960});  // nothing there
    EXPECT_EQ(lower + upper, 2);
}

TEST(EventSystem, CanvasGroupsGateRaycastsAndInteraction) {
    // The panel fills the root and is added after the button, so it lies in front. In these cases
    // the click is lost only when the panel has a graphic and its group blocks raycasts; a group
    // alone has no area to hit.
    struct Case {
        const char* name;
        bool blocks;
        bool interactable;
        bool overlayHasGraphic;
        int expectedClicks;
    } cases[] = {
        {"a blocking panel on top swallows the click", true, true, true, 0},
        {"a panel that lets raycasts through", false, true, true, 1},
        {"a blocking group without a graphic hits nothing itself", true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiKit kit;
        int clicks = 0;
        MakeButton(kit, "button", kit.root(), {}, clicks);
        RectTransform& panel = kit.Rect("panel", kit.root(), Fill());
        if (c.overlayHasGraphic) kit.Add<Image>(panel).SetColor({0, 0, 0, 0});  // invisible, still hit
        CanvasGroup& g = kit.Add<CanvasGroup>(panel);
        g.blocksRaycasts = c.blocks;
        g.interactable = c.interactable;
        kit.Tap({540, 960});
        EXPECT_EQ(clicks, c.expectedClicks);
    }
    UiKit kit;
    int clicks = 0;
    Button& b = MakeButton(kit, "button", kit.root(), {}, clicks);
    // Now the group sits on the button itself. A click needs both the group's flag and the
    // button's own: turning off either gives none, and the group's flag alone is enough to put the
    // button in the Disabled state.
    CanvasGroup& g = kit.Add<CanvasGroup>(*b.GetRectTransform());
    g.interactable = false;
    kit.Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b.CurrentState(), Selectable::State::Disabled);
    g.interactable = true;
    b.SetInteractable(false);
    kit.Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    b.SetInteractable(true);
    kit.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, EventsBubbleToTheNearestHandlerAndHoverFollows) {
    UiKit kit;
    RectTransform& parent = kit.Rect("parent", kit.root(), At({}, {400, 400}));
    // The parent has the handlers but no graphic, the child a graphic but no handlers. The hit is
    // found on the child and the events climb to the parent.
    Spy& spy = kit.Add<Spy>(parent);
    RectTransform& child = kit.Rect("child", parent, At({}, {100, 100}));
    kit.Add<Image>(child);
    // Moving in first logs the enter before the press. The click comes after the up, since the
    // release is still over the same object.
    kit.events().PointerMove(-1, {540, 960});
    kit.Frame();
    kit.events().PointerDown(-1, {540, 960});
    kit.Frame();
    kit.events().PointerUp(-1, {540, 960});
    kit.Frame();
    kit.events().PointerMove(-1, {10, 10});
    kit.Frame();
    EXPECT_EQ(spy.log, "enter down up click exit ");

    spy.log.clear();
    // The pointer was last at {10, 10}, so pressing at the centre makes it enter first. Press and
    // release share one frame and neither is lost.
    kit.events().PointerDown(-1, {540, 960});
    kit.events().PointerUp(-1, {10, 10});  // released elsewhere: it leaves, then lifts, with no click
    kit.Frame();
    EXPECT_EQ(spy.log, "enter down exit up ");
}

TEST(EventSystem, DragIsCapturedByTheScrollView) {
    UiKit kit;
    RectTransform& view = kit.Rect("view", kit.root(), At({}, {600, 800}));
    kit.Add<Image>(view);
    ScrollRect& scroll = kit.Add<ScrollRect>(view);
    // Anchored and pivoted at the view's top edge, and 3000 high against 800: y = 0 shows the top,
    // y = 2200 the bottom, and a larger y moves the content up.
    RectTransform& content = kit.Rect("content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 3000}});
    scroll.content = &content;
    scroll.horizontal = false;
    int clicks = 0;
    MakeButton(kit, "row", content, {0, -1500}, clicks);  // centre of the content
    // Put the row under the finger: scroll down 1100 so the content's centre is mid-screen.
    ui::SetAnchoredPosition(content, {0, 1100});
    kit.Frame();
    kit.events().PointerDown(0, {540, 900});
    kit.Frame();
    // Six steps of 50 take the finger from 900 to 1200, so the content goes from 1100 to 1400 with
    // nothing lost at the start of the drag.
    for (int i = 1; i <= 6; ++i) {
        kit.events().PointerMove(0, {540, 900.0f + 50.0f * i});
        kit.Frame();
    }
    EXPECT_NEAR(ui::AnchoredPosition(content).y, 1400, 0.5f);  // the content stays under the finger
    kit.events().PointerUp(0, {540, 1200});
    kit.Frame();
    EXPECT_EQ(clicks, 0);  // the press turned into a drag
    // This upward velocity drives the coasting below, and it has to decay to zero within the
    // frames that follow.
    EXPECT_GT(scroll.velocity.y, 0.0f);
    const float released = ui::AnchoredPosition(content).y;
    for (int i = 0; i < 10; ++i) kit.Frame();
    EXPECT_GT(ui::AnchoredPosition(content).y, released);  // coasting on
    for (int i = 0; i < 600; ++i) kit.Frame();
    EXPECT_FLOAT_EQ(scroll.velocity.y, 0.0f);

    // Dragged past the top, the rubber band gives less than the finger moved and pulls back on release.
    ui::SetAnchoredPosition(content, {0, 0});
    // Clears leftover motion so that the next drag starts from rest at the top.
    scroll.StopMovement();
    kit.Frame();
    kit.Drag({540, 960}, {540, 660}, 6);
    const float stretched = ui::AnchoredPosition(content).y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -300.0f);
    for (int i = 0; i < 120; ++i) kit.Frame();
    EXPECT_NEAR(ui::AnchoredPosition(content).y, 0.0f, 0.5f);
    // The normalized position is 1 at the top of the content and 0 at the bottom.
    EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 1.0f, 1e-3);

    // A drag of 300 upwards would scroll the content away from 0 if the component were still
    // enabled.
    scroll.SetEnabled(false);
    kit.Drag({540, 960}, {540, 1260}, 6);
    EXPECT_NEAR(ui::AnchoredPosition(content).y, 0.0f, 0.5f);
}

TEST(EventSystem, MasksClipHitsAndHigherCanvasesCoverLowerOnes) {
    UiKit kit;
    RectTransform& window = kit.Rect("window", kit.root(), At({}, {200, 200}));  // x 440 .. 640
    kit.Add<Mask>(window);
    int clicks = 0;
    MakeButton(kit, "wide", window, {}, clicks);  // 200 x 100, fully inside
    RectTransform& row = kit.Rect("row", window, At({200, 0}, {300, 100}));  // x 590 .. 890, mostly clipped
    kit.Add<Image>(row);
    Button& clipped = kit.Add<Button>(row);
    int clippedClicks = 0;
    clipped.onClick.AddListener([&] { ++clippedClicks; });
    // The row's rect covers x = 700, but the window ends at 640. A count of 1 after both taps
    // shows that this one missed.
    kit.Tap({700, 960});  // outside the mask: nothing
    kit.Tap({620, 960});  // inside: the row is on top there
    EXPECT_EQ(clippedClicks, 1);
    EXPECT_EQ(clicks, 0);

    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<RectTransform>();
    Canvas* top = overlay->AddComponent<Canvas>();
    top->sortingOrder = 5;
    RectTransform& shade = kit.Rect("shade", *top->GetRectTransform(), Fill());
    kit.Add<Image>(shade).SetColor({0, 0, 0, 0.5f});
    // x = 500 lies in the wide button and left of the row, which starts at 590, so only the shade
    // can stop this click.
    kit.Tap({500, 960});
    EXPECT_EQ(clicks, 0);
    const DrawList& list = kit.Draw();
    EXPECT_EQ(list.Items().back().source, "shade");  // drawn last, on top
    // Sorting the overlay below the kit's canvas puts the shade behind the button, and the same
    // tap gets through.
    top->sortingOrder = -1;
    kit.Tap({500, 960});
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, TwoFingersAtOnceAndTheWheel) {
    UiKit kit;
    RectTransform& view = kit.Rect("view", kit.root(), {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {}});  // lower half
    kit.Add<Image>(view);
    ScrollRect& scroll = kit.Add<ScrollRect>(view);
    RectTransform& content = kit.Rect("content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 3000}});
    scroll.content = &content;
    scroll.horizontal = false;
    // Without inertia the content rests where the finger leaves it, so the wheel step below starts
    // from 200.
    scroll.inertia = false;
    int clicks = 0;
    MakeButton(kit, "top", kit.root(), {0, 500}, clicks);
    kit.events().PointerDown(0, {540, 400});
    kit.Frame();
    // Finger 0 travels from 400 to 600 while finger 1 taps the button at 960 + 500 = 1460. Presses
    // are tracked by pointer id, so lifting finger 1 neither ends the drag nor loses its click.
    kit.events().PointerMove(0, {540, 500});
    kit.events().PointerDown(1, {540, 1460});
    kit.Frame();
    kit.events().PointerUp(1, {540, 1460});
    kit.events().PointerMove(0, {540, 600});
    kit.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(ui::AnchoredPosition(content).y, 200, 1e-3);
    EXPECT_TRUE(kit.events().IsPointerDown(0));
    kit.events().PointerUp(0, {540, 600});
    kit.Frame();

    kit.events().Scroll({540, 400}, {0, -120});  // wheel down shows what is further down
    kit.Frame();
    EXPECT_NEAR(ui::AnchoredPosition(content).y, 320, 1e-3);
    scroll.SetVerticalNormalizedPosition(0);
    // The view is 960 high, half of the root, so the content stops at 2040.
    EXPECT_NEAR(ui::AnchoredPosition(content).y, 3000 - 960, 1e-2);
    EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 0, 1e-4);
}

TEST(UiEvent, ListenersChangedWhileRaised) {
    UiEvent<int> e;
    std::string log;
    int second = 0;
    // During the first raise this listener removes the second before its turn, so no "b1" appears,
    // and adds a third that waits for the next raise. The second id is captured by reference
    // because it is assigned only after this call.
    const int first = e.AddListener([&](int v) {
        log += "a" + std::to_string(v);
        e.RemoveListener(second);
        e.AddListener([&](int w) { log += "c" + std::to_string(w); });
    });
    second = e.AddListener([&](int v) { log += "b" + std::to_string(v); });
    e.Invoke(1);
    e.RemoveListener(first);
    e.Invoke(2);
    EXPECT_EQ(log, "a1c2");
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(EventSystem, KeysOfTheFrame) {
    UiKit kit;
    // No key release is sent, so the false on the second frame shows that the query reports the
    // press and not a held key.
    kit.events().KeyDown(UiKey::Escape);
    kit.Frame();
    EXPECT_TRUE(kit.events().KeyPressedThisFrame(UiKey::Escape));
    kit.Frame();
    EXPECT_FALSE(kit.events().KeyPressedThisFrame(UiKey::Escape));
}

}  // namespace
}  // namespace engine
