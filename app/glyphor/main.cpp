/*
 * Runs the game program from command line to exit code. After the options are parsed, the run
 * takes one of three paths: a headless loop of fixed steps, a window that captures one screenshot,
 * or a normal window run. Exit code 2 stands for a bad command line or first scene, and 1 for a
 * window or screenshot that failed.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/glyphor/GameApp.h"
#include "app/glyphor/LaunchSettings.h"
#include "app/glyphor/Options.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const GameOptions options = GameOptions::Parse(args);
    if (options.action == GameOptions::Action::Help) {
        std::fputs(GameOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options.action == GameOptions::Action::UsageError) {
        std::fprintf(stderr, "glyphor: %s\n\n%s", options.error.c_str(), GameOptions::Usage().c_str());
        return 2;
    }

    // The full argument list goes along, including options already handled here.
    const engine::EngineSettings settings = glyphor_app::GameEngineSettings(args, options.dataDir);
    // Declared first so that it outlives every scene the engine tears down.
    GameApp game;
    engine::Engine engine(settings);

    if (options.headless) {
        if (!game.Load(nullptr, false, options.firstScene, options.kitSwitches)) return 2;
        // Each step advances 1/60 second whatever the real time, so 120 frames are two seconds of
        // game time. A quit request ends the loop early.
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

    // The host must exist first, as it supplies the font.
    if (!game.Load(host.defaultFont(), true, options.firstScene, options.kitSwitches)) return 2;
    game.Attach(host);

    if (!options.screenshot.empty()) {
        const bool written = host.RunAndCapture(options.frames > 0 ? options.frames : 1, options.screenshot);
        if (written) engine::Log::Info("glyphor: screenshot written to " + options.screenshot);
        return written ? 0 : 1;
    }
    return host.Run();
}
