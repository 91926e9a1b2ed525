#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "engine/backend/headless/TestHost.h"
#include "engine/backend/sdl/BackendDemo.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/engine/backend/SdlTestSupport.h"

namespace {

using enginetest::PixelAt;

/// Records the application hooks a clean shutdown must run.
class HookProbe : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { journal->push_back("quit"); }
};

TEST(SdlHost, ScreenshotOfTheDemoShowsWidgetsTextAndBalls) {
    enginetest::UseOffscreenDrivers();
    const auto path = (std::filesystem::temp_directory_path() / "glyphor_demo_test.png").string();
    std::filesystem::remove(path);
    std::vector<std::string> journal;
    {
        engine::TestHost test;
        engine::SdlHost host(test.engine());
        ASSERT_TRUE(host.ok());
        engine::BackendDemo demo(host.defaultFont());
        demo.Build();
        engine::GameObject::Create("probe")->AddComponent<HookProbe>()->journal = &journal;
        host.SetDraw([&](engine::DrawList& list) { demo.Draw(list); });
        ASSERT_TRUE(host.RunAndCapture(30, path));
        EXPECT_GT(demo.widgetCount(), 40);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "quit"})) << "saves are written on the way out";

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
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
                seen.insert(static_cast<std::uint32_t>(c.r >> 3 << 10 | c.g >> 3 << 5 | c.b >> 3));
            }
        return seen.size();
    };
    auto bright = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < shot->w; ++x) {
                const SDL_Color c = PixelAt(shot, x, y);
                n += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(bright(20, 80), 500) << "the title";
    for (int line = 0; line < 4; ++line) {
        const int y = 150 + 42 * line;  // the four script lines, each drawn
        EXPECT_GT(bright(y - 12, y + 12), 150) << "text line " << line;
    }
    EXPECT_GT(colours(660, 940), 40) << "coloured, shaded balls in the glass";
    EXPECT_GT(colours(0, 960), 200) << "not a blank frame";
    SDL_FreeSurface(shot);
}

}  // namespace
