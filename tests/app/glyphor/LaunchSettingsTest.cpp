#include "app/glyphor/LaunchSettings.h"

#include "app/glyphor/Options.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(LaunchSettings, TheCommandLinesDataFolderElseTheProductsFolderUnderTheUsersData) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string kept = old != nullptr ? old : "";
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "/xdg/glyphor"},
        {{"--data-dir", "/tmp/a"}, "/tmp/a"},
        {{"--headless", "--data-dir=/tmp/b"}, "/tmp/b"},
    };
    for (const Case& c : cases) {
        const engine::EngineSettings s =
            glyphor_app::GameEngineSettings(c.args, GameOptions::Parse(c.args).dataDir);
        EXPECT_EQ(engine::Engine::ResolveDataDir(s), c.expected) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(s.assetsEnvVar, "GLYPHOR_ASSETS_DIR");
    }
    if (old != nullptr) {
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
