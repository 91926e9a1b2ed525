/*
 * Turns one SDL event at a time into at most one engine input event, with pointer positions
 * converted to canvas coordinates. Mouse positions arrive in window coordinates and finger
 * positions as fractions of the window, so each has its own conversion. The only state kept
 * between calls is the map from SDL's finger ids to small pointer ids, filled when a finger goes
 * down and cleared when it lifts.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/backend/sdl/DrawListRenderer.h"

namespace engine {

// None means the key has no place in the model, and Translate then reports no event.
InputKey SdlInput::KeyOf(std::int32_t sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return InputKey::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputKey::Enter;
        case SDLK_BACKSPACE: return InputKey::Backspace;
        case SDLK_DELETE: return InputKey::Delete;
        case SDLK_LEFT: return InputKey::Left;
        case SDLK_RIGHT: return InputKey::Right;
        case SDLK_UP: return InputKey::Up;
        case SDLK_DOWN: return InputKey::Down;
        case SDLK_HOME: return InputKey::Home;
        case SDLK_END: return InputKey::End;
        case SDLK_TAB: return InputKey::Tab;
        case SDLK_F8: return InputKey::F8;
        default: return InputKey::None;
    }
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& e, const CanvasView& view, float pixelRatioX,
                                              float pixelRatioY) {
    InputEvent out;
    // With a pixel ratio of 2, a click at window (100, 200) is output pixel (200, 400) before the
    // view maps it.
    auto at = [&](float windowX, float windowY) {
        const Vector2 p = view.ToCanvas(windowX * pixelRatioX, windowY * pixelRatioY);
        out.x = p.x;
        out.y = p.y;
    };
    // Fractions scale straight to output pixels, so the pixel ratio plays no part: 0.5 on a 1080
    // wide output is 540.
    auto atTouch = [&](float nx, float ny) {
        const Vector2 p = view.ToCanvas(nx * view.outputWidth, ny * view.outputHeight);
        out.x = p.x;
        out.y = p.y;
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch is already reported by its finger event, so its mouse double would press
            // twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            at(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            return out;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.type = InputEvent::Type::PointerMove;
            at(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return out;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.type = InputEvent::Type::Scroll;
            // The precise values keep the fractions of smooth wheels and touchpads. No position is
            // filled in; the host uses the last mouse position.
            out.scrollX = e.wheel.preciseX;
            out.scrollY = e.wheel.preciseY;
            return out;
        case SDL_FINGERDOWN: {
            // Ids are reused: with 0 and 1 held, lifting 0 gives the next finger 0 again, so ids
            // stay small while SDL's own can be any number.
            int id = 0;
            while (true) {  // the lowest id no finger holds
                bool taken = false;
                for (const auto& [finger, used] : fingers_) taken = taken || used == id;
                if (!taken) break;
                ++id;
            }
            fingers_[static_cast<std::int64_t>(e.tfinger.fingerId)] = id;
            out.type = InputEvent::Type::PointerDown;
            out.pointerId = id;
            atTouch(e.tfinger.x, e.tfinger.y);
            return out;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingers_.find(static_cast<std::int64_t>(e.tfinger.fingerId));
            // A finger whose press was not seen here has no id, so its motion and lift are
            // dropped.
            if (it == fingers_.end()) return std::nullopt;
            out.pointerId = it->second;
            out.type = e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp : InputEvent::Type::PointerMove;
            atTouch(e.tfinger.x, e.tfinger.y);
            // The id was copied into the event above, so it can be freed for the next finger.
            if (e.type == SDL_FINGERUP) fingers_.erase(it);
            return out;
        }
        case SDL_KEYDOWN: {
            out.type = InputEvent::Type::Key;
            out.key = KeyOf(e.key.keysym.sym);
            // Printable characters are not lost here: they arrive as SDL_TEXTINPUT.
            if (out.key == InputKey::None) return std::nullopt;
            return out;
        }
        case SDL_TEXTINPUT:
            out.type = InputEvent::Type::Text;
            // UTF-8, and possibly more than one character at once.
            out.text = e.text.text;
            return out;
        default: return std::nullopt;
    }
}

}  // namespace engine
