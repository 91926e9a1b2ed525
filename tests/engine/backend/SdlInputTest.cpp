/*
 * Checks how SDL events become the engine's own input events. Two small builders make mouse and
 * finger events by hand, which go straight into Translate with a canvas view and a scale, so no
 * window or event queue is needed. The pointer test sends its whole sequence through one SdlInput,
 * because the finger ids it has handed out carry over from call to call.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/SdlInput.h"

namespace {

using engine::InputEvent;
using engine::InputKey;

// SDL_Event is a union, so only the member that matches the type may be filled: motion for a move,
// button for a press or a release.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInput, MapsMouseAndTouchToCanvasPoints) {
    // A 1080 x 1920 high-DPI output behind a 540 x 960 window, and a 540 x 960 canvas: scale 2.
    const auto view = engine::CanvasView::Fit(540, 960, 1080, 1920);
    engine::SdlInput input;
    // Window point (100, 60) times 2 is pixel (200, 120); at canvas scale 2 that is (100, 60) from
    // the top, and turning y round gives 960 - 60 = 900.
    auto down = input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60), view, 2.0f, 2.0f);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEvent::Type::PointerDown);
    EXPECT_EQ(down->pointerId, -1);
    EXPECT_FLOAT_EQ(down->x, 100.0f);
    EXPECT_FLOAT_EQ(down->y, 900.0f) << "y runs up in the canvas";

    EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), view, 2, 2))
        << "mouse events made up from touches would press twice";

    // Finger positions are fractions of the window: 0.5 * 540 = 270, and 960 - 0.25 * 960 = 720.
    // SDL's ids 77 and 12 become 0 and 1 in order of arrival.
    auto first = input.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), view, 2, 2);
    auto second = input.Translate(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f), view, 2, 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->pointerId, 0);
    EXPECT_EQ(second->pointerId, 1);
    EXPECT_FLOAT_EQ(first->x, 270.0f);
    EXPECT_FLOAT_EQ(first->y, 720.0f);
    auto up = input.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), view, 2, 2);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, InputEvent::Type::PointerUp);
    EXPECT_EQ(up->pointerId, 0);
    auto again = input.Translate(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f), view, 2, 2);
    EXPECT_EQ(again->pointerId, 0) << "a freed id is handed out again";
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERMOTION, 5, 0, 0), view, 2, 2)) << "unknown finger";
}

TEST(SdlInput, EscapeAndTheAndroidBackKeyAreBack) {
    struct Case {
        SDL_Keycode key;
        InputKey expected;
    };
    for (const Case c : {Case{SDLK_ESCAPE, InputKey::Back}, Case{SDLK_AC_BACK, InputKey::Back},
                         Case{SDLK_RETURN, InputKey::Enter}, Case{SDLK_BACKSPACE, InputKey::Backspace},
                         Case{SDLK_a, InputKey::None}}) {
        EXPECT_EQ(engine::SdlInput::KeyOf(c.key), c.expected) << c.key;
    }
    engine::SdlInput input;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds a fixed char array, so the copy is bounded by its size.
    SDL_strlcpy(text.text.text, "ж", sizeof text.text.text);
    auto typed = input.Translate(text, engine::CanvasView{}, 1, 1);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->type, InputEvent::Type::Text);
    EXPECT_EQ(typed->text, "ж");
}

}  // namespace
