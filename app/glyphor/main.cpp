#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/glyphor/GameApp.h"
#include "app/glyphor/LaunchSettings.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

struct Options {
    std::string screenshot;
    int frames = 0;
    bool headless = false;
    bool ok = true;
};

Options Parse(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--screenshot" && hasValue) {
            o.screenshot = args[++i];
        } else if (a == "--frames" && hasValue) {
            const std::string& v = args[++i];
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            if (ec != std::errc() || end != v.data() + v.size() || o.frames < 1) {
                std::fprintf(stderr, "glyphor: --frames needs a positive whole number, not \"%s\"\n",
                             v.c_str());
                o.ok = false;
            }
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screenshot" || a == "--frames") {
            std::fprintf(stderr, "glyphor: %s needs a value\n", args[i].c_str());
            o.ok = false;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const Options options = Parse(args);
    if (!options.ok) return 2;

    const engine::EngineSettings settings = glyphor_app::EngineSettingsFromArgs(args);
    // Declared first so that it outlives every scene the engine tears down.
    GameApp game;
    engine::Engine engine(settings);

    if (options.headless) {
        game.Load(nullptr, false);
        for (int i = 0; i < (options.frames > 0 ? options.frames : 1) && !engine.quitRequested(); ++i)
            engine.Step(1.0f / 60.0f);
        engine.SetPaused(true);
        engine.Shutdown();
        return 0;
    }

    engine::SdlHostSettings windowSettings;
    // A capture neither waits on a display's refresh nor needs a sound card.
    windowSettings.vsync = options.screenshot.empty();
    windowSettings.audio = options.screenshot.empty();
    GameApp::ConfigureWindow(windowSettings);
    engine::SdlHost host(engine, windowSettings);
    if (!host.ok()) return 1;

    game.Load(host.defaultFont(), true);
    game.Attach(host);

    if (!options.screenshot.empty()) {
        const bool written = host.RunAndCapture(options.frames > 0 ? options.frames : 1, options.screenshot);
        if (written) engine::Log::Info("glyphor: screenshot written to " + options.screenshot);
        return written ? 0 : 1;
    }
    return host.Run();
}
