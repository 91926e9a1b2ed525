/*
 * Drives SdlHost with SDL's offscreen video driver and dummy audio driver, and judges it by its
 * output: the pixels of a saved screenshot, and what widgets and behaviours see after events are
 * pushed on SDL's queue. UseOffscreenDrivers comes first in both tests, because SDL reads the
 * driver variables when its video and audio start. A pushed event has no effect until the next
 * host.Frame, so each push is followed by a frame before anything is checked. HookProbe writes the
 * pause, resume and quit hooks into a journal that the test owns and compares in exact order.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "engine/backend/headless/TestHost.h"
#include "bench/demo/BackendDemo.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "tests/engine/backend/SdlTestSupport.h"

namespace {

using enginetest::PixelAt;

/// Records the application hooks a clean shutdown must run.
class HookProbe : public engine::Behaviour {
public:
    // Borrowed from the test. It must be set before the first hook runs and must outlive the
    // component, since the hooks use it without a null check.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { journal->push_back("quit"); }
};

TEST(SdlHost, ScreenshotOfTheDemoShowsWidgetsTextAndBalls) {
    enginetest::UseOffscreenDrivers();
    // The process id keeps test programs running at the same time from sharing one file.
    const auto path = (std::filesystem::temp_directory_path() / ("glyphor_demo_" + std::to_string(::getpid()) + ".png")).string();
    // An older picture at this path could otherwise be loaded below and pass for this run's.
    // Removing a file that isn't there is not an error.
    std::filesystem::remove(path);
    // Declared outside the block so that it outlives the engine and the probe, which may still
    // write to it while they are torn down.
    std::vector<std::string> journal;
    {
        engine::TestHost test;
        engine::SdlHost host(test.engine());
        ASSERT_TRUE(host.ok());
        engine::BackendDemo demo(host.defaultFont());
        demo.Build();
        engine::GameObject::Create("probe")->AddComponent<HookProbe>()->journal = &journal;
        ASSERT_TRUE(host.RunAndCapture(30, path));
        EXPECT_GT(demo.widgetCount(), 40);
    }
    // Checked after the block, so hooks run by the capture and hooks run by the teardown both
    // count. The order matters too: one pause, then one quit, with no resume between them.
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "quit"})) << "saves are written on the way out";

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A PNG may load in another pixel layout, and PixelAt reads 32-bit ARGB. The conversion makes
    // a new surface, so the loaded one can be freed at once.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);

    // Bands of the picture (rows from the top) and what each must hold.
    auto colours = [&](int y0, int y1) {
        std::set<std::uint32_t> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < shot->w; x += 2) {
                const SDL_Color c = PixelAt(shot, x, y);
                // Keeps the top five bits of each channel, so shades that differ slightly count as
                // one colour. For example (255, 128, 7) becomes 31, 16 and 0, packed as 31744 +
                // 512 + 0 = 32256.
                seen.insert(static_cast<std::uint32_t>(c.r >> 3 << 10 | c.g >> 3 << 5 | c.b >> 3));
            }
        return seen.size();
    };
    auto bright = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < shot->w; ++x) {
                const SDL_Color c = PixelAt(shot, x, y);
                // Near-white means that all three channels are above 200, so a saturated colour
                // such as pure yellow isn't counted as text.
                n += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(bright(20, 80), 500) << "the title";
    for (int line = 0; line < 4; ++line) {
        // The centres are rows 150, 192, 234 and 276. Each band takes 24 rows, the first 138 to
        // 161 and the second 180 to 203, so no line can lend its pixels to the next.
        const int y = 150 + 42 * line;  // the four script lines, each drawn
        EXPECT_GT(bright(y - 12, y + 12), 150) << "text line " << line;
    }
    EXPECT_GT(colours(660, 940), 40) << "coloured, shaded balls in the glass";
    EXPECT_GT(colours(0, 960), 200) << "not a blank frame";
    SDL_FreeSurface(shot);
}

TEST(SdlHost, WindowInputReachesTheUiAndWindowStateReachesBehaviours) {
    enginetest::UseOffscreenDrivers();
    std::vector<std::string> journal;
    engine::TestHost test;
    engine::SdlHost host(test.engine());
    ASSERT_TRUE(host.ok());
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* c = engine::GameObject::Create("Canvas");
    c->AddComponent<engine::RectTransform>();
    auto* canvas = c->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {540, 960};
    engine::GameObject* b = engine::GameObject::Create("Button", c->transform());
    auto* rt = b->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0.5f, 0.5f});  // the lower-left quarter of the screen
    // With no extra size the rect is the box between its anchors: 270 by 480 units of the 540 by
    // 960 reference.
    rt->SetSizeDelta({0, 0});
    b->AddComponent<engine::Image>();
    int clicks = 0;
    b->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    engine::GameObject::Create("probe")->AddComponent<HookProbe>()->journal = &journal;
    host.Frame(1.0f / 60.0f);

    auto click = [&](int x, int y) {
        // Press and release go through separate frames, so the UI sees the button held in one
        // frame and let go in the next.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            host.Frame(1.0f / 60.0f);
        }
    };
    // Row 900 of 960 is 60 up from the bottom, inside the button's 480, and column 100 is inside
    // its 270. Row 100 in the next click is 860 up, well above it.
    click(100, 900);  // window rows run down: this is near the bottom-left
    EXPECT_EQ(clicks, 1);
    click(100, 100);
    EXPECT_EQ(clicks, 1) << "the top-left is outside the button";

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&key);
    host.Frame(1.0f / 60.0f);
    // Must be read before another frame runs, as the answer holds for the current frame only.
    EXPECT_TRUE(engine::EventSystem::Current()->KeyPressedThisFrame(engine::UiKey::Escape)) << "back is Escape to the UI";

    key.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&key);
    host.Frame(1.0f / 60.0f);
    EXPECT_TRUE(host.overlay()) << "F3 shows the frame-time overlay";

    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&background);
    host.Frame(1.0f / 60.0f);
    SDL_Event front{};
    front.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&front);
    host.Frame(1.0f / 60.0f);
    // The exact match also shows that the earlier frames, clicks and keys ran no hook. There is no
    // quit yet because the host is still alive.
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));

    // Typed text is taken only while an input field has the focus.
    engine::GameObject* field = engine::GameObject::Create("Field", c->transform());
    field->AddComponent<engine::RectTransform>();
    field->AddComponent<engine::InputField>();
    host.Frame(1.0f / 60.0f);
    EXPECT_FALSE(SDL_IsTextInputActive());
    // Focus alone doesn't switch SDL's text input. The host brings it into line during the next
    // frame, both here and when the focus is cleared.
    engine::EventSystem::Current()->SetFocus(field);
    host.Frame(1.0f / 60.0f);
    EXPECT_TRUE(SDL_IsTextInputActive());
    engine::EventSystem::Current()->SetFocus(nullptr);
    host.Frame(1.0f / 60.0f);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
