/*
 * Drives the slider, toggle, button and input field through simulated pointer, key and text
 * events, then checks their values, visuals and notifications. Each test builds its own kit, wires
 * the widget to its parts and records what the listeners hear. The default screen matches the
 * canvas reference size, so one canvas unit is one pixel and a centred widget sits around (540,
 * 960). Frames between events let the widgets react before the state is read.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using testing_ui::At;
using testing_ui::Fill;
using testing_ui::UiKit;

TEST(Slider, DraggedToAValue) {
    UiKit kit;
    // A scroll view around the slider: the drag must stay with the slider.
    RectTransform& view = kit.Rect("view", kit.root(), Fill());
    kit.Add<ScrollRect>(view).content = &kit.Rect("content", view, Fill());
    RectTransform& rt = kit.Rect("slider", view, At({}, {1000, 50}));  // x 40 .. 1040
    kit.Add<Image>(rt);
    Slider& s = kit.Add<Slider>(rt);
    RectTransform& area = kit.Rect("area", rt, Fill());
    RectTransform& handle = kit.Rect("handle", area, At({}, {20, 20}));
    kit.Add<Image>(handle);
    RectTransform& fill = kit.Rect("fill", rt, Fill());
    s.handleRect = &handle;
    s.fillRect = &fill;
    s.SetMaxValue(10);
    s.SetWholeNumbers(true);
    std::vector<float> seen;
    s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // Seven steps of 100 pixels on a 1000-pixel track each move the value by 1 of 10. The press at
    // the left edge yields 0, the value already held, and so raises no event.
    kit.Drag({40, 960}, {740, 960}, 7);
    EXPECT_FLOAT_EQ(s.GetValue(), 7);
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 5, 6, 7}));
    // Handle and fill are placed through their anchors, at 7 / 10 of the parent, so they follow
    // the value without pixel positions being stored.
    EXPECT_FLOAT_EQ(ui::AnchorMin(handle).x, 0.7f);
    EXPECT_FLOAT_EQ(ui::AnchorMax(fill).x, 0.7f);
    EXPECT_NEAR(kit.CenterOf(handle).x, 740, 1e-3);

    kit.Tap({1100, 960});  // outside the track: nothing
    EXPECT_FLOAT_EQ(s.GetValue(), 7);
    kit.Tap({250, 960});  // a press sets the value at once: 0.21 of the range rounds to 2
    EXPECT_FLOAT_EQ(s.GetValue(), 2);
    // 42 is clamped to the maximum of 10 and reported. The quiet set to 3 changes the value but
    // leaves 10 as the last one heard.
    s.SetValue(42);
    EXPECT_FLOAT_EQ(s.GetValue(), 10);
    s.SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(seen.back(), 10);
    s.SetInteractable(false);
    kit.Drag({40, 960}, {740, 960}, 3);
    EXPECT_FLOAT_EQ(s.GetValue(), 3);
    s.direction = Slider::Direction::RightToLeft;
    s.SetInteractable(true);
    s.SetWholeNumbers(false);
    // The press lies at (290 - 40) / 1000 = 0.25 from the left. Counted from the right that is
    // 0.75, and without whole numbers the value stays at 7.5.
    kit.Tap({290, 960});
    EXPECT_FLOAT_EQ(s.GetValue(), 7.5f);
}

TEST(Toggle, ClickFlipsAndQuietSetDoesNotNotify) {
    UiKit kit;
    RectTransform& rt = kit.Rect("toggle", kit.root(), At({}, {100, 100}));
    kit.Add<Image>(rt);
    Toggle& t = kit.Add<Toggle>(rt);
    RectTransform& mark = kit.Rect("check", rt, At({}, {50, 50}));
    t.graphic = &kit.Add<Image>(mark);
    std::vector<bool> seen;
    t.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // The mark's alpha is brought in line with the off state by this first frame.
    kit.Frame();
    EXPECT_FLOAT_EQ(t.graphic->GetColor().a, 0);
    kit.Tap({540, 960});
    EXPECT_TRUE(t.IsOn());
    EXPECT_FLOAT_EQ(t.graphic->GetColor().a, 1);
    // Had the quiet set notified, a false would stand between the two trues. The second tap then
    // flips the toggle on again, which proves the state did change.
    t.SetIsOnWithoutNotify(false);
    kit.Tap({540, 960});
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST(Button, TintFollowsTheStateAndOwnedListenersDieWithTheirOwner) {
    UiKit kit;
    RectTransform& rt = kit.Rect("button", kit.root(), At({}, {200, 100}));
    Image& img = kit.Add<Image>(rt);
    Button& b = kit.Add<Button>(rt);
    b.targetGraphic = &img;
    // Without a fade the tint reaches its target within one frame, so it can be compared exactly.
    b.colors.fadeDuration = 0;
    int clicks = 0;
    RectTransform& owner = kit.Rect("owner", kit.root(), At({500, 500}, {1, 1}));
    // The listener is tied to the owner object, not to the button, which lives on after the owner
    // is destroyed.
    b.onClick.AddListener(&ui::Go(owner), [&] { ++clicks; });
    kit.events().PointerDown(0, {540, 960});
    kit.Frame();
    EXPECT_EQ(img.Tint(), b.colors.pressedColor);
    kit.events().PointerUp(0, {540, 960});
    kit.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img.Tint(), b.colors.normalColor);
    Destroy(&ui::Go(owner));
    kit.Frame();
    kit.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.onClick.ListenerCount(), 0u);
}

TEST(InputField, FocusTypingLimitAndEndEdit) {
    UiKit kit;
    RectTransform& rt = kit.Rect("field", kit.root(), At({}, {600, 100}));
    kit.Add<Image>(rt);
    InputField& f = kit.Add<InputField>(rt);
    RectTransform& label = kit.Rect("label", rt, Fill());
    f.textComponent = &kit.Add<Text>(label);
    RectTransform& hint = kit.Rect("hint", rt, Fill());
    f.placeholder = &kit.Add<Text>(hint);
    // The limit counts code points, not bytes: the eight kept below take ten bytes, because two of
    // them are two-byte letters.
    f.SetCharacterLimit(8);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    f.onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    f.onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    kit.Frame();
    EXPECT_TRUE(f.placeholder->enabled());

    kit.events().TextInput("ignored");  // not focused yet
    kit.Tap({540, 960});
    EXPECT_TRUE(f.IsFocused());
    kit.events().TextInput("h\xC3\xA9llo w\xC3\xB6rld\n");
    kit.Frame();
    EXPECT_EQ(f.GetText(), "h\xC3\xA9llo w\xC3\xB6");  // eight code points
    EXPECT_EQ(f.textComponent->GetText(), f.GetText());
    EXPECT_FALSE(f.placeholder->enabled());
    // Deleting the last letter leaves seven code points, and Home moves the caret to the front.
    // "x" is therefore inserted there and fills the field again, so "y" is refused.
    kit.events().KeyDown(UiKey::Backspace);
    kit.events().KeyDown(UiKey::Home);
    kit.events().TextInput("x");  // full again after the delete: only one more fits
    kit.events().TextInput("y");
    kit.Frame();
    EXPECT_EQ(f.GetText(), "xh\xC3\xA9llo w");
    kit.events().KeyDown(UiKey::Return);
    kit.Frame();
    EXPECT_FALSE(f.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"xh\xC3\xA9llo w"}));
    // The three changes are the first text, the delete and the "x". Refused input raises none.
    EXPECT_EQ(changes.size(), 3u);

    kit.Tap({540, 960});
    // Ending the edit is reported even though the text did not change in this second session.
    kit.Tap({100, 100});  // a press elsewhere ends the edit
    EXPECT_FALSE(f.IsFocused());
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(kit.events().Focused() == nullptr);
}

}  // namespace
}  // namespace engine
