/*
 * Checks static helpers for easing, text, hashing, time, canvas lookup and file search, and a
 * component that shrinks a rect to fit its parent. The helpers are called directly with known
 * answers; the tests set the clock and build the folder tree themselves, so that the results are
 * known in advance. The component needs a host and a frame before its scale can be read.
 */
#include "game/framework/GameUtilities.h"
#include "game/framework/ScaleToFit.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace {

using Glyphor::GameUtilities;

TEST(GameUtilitiesTest, EasingEnds) {
    EXPECT_EQ(GameUtilities::EaseIn(0), 0.0f);
    EXPECT_EQ(GameUtilities::EaseIn(1), 1.0f);
    EXPECT_EQ(GameUtilities::EaseOut(0), 0.0f);
    EXPECT_EQ(GameUtilities::EaseOut(1), 1.0f);
    // Cubic curves: 1 - 0.5^3 = 0.875 and 0.5^3 = 0.125. The ends above have to be exact.
    EXPECT_FLOAT_EQ(GameUtilities::EaseOut(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(GameUtilities::EaseIn(0.5f), 0.125f);
}

TEST(GameUtilitiesTest, SmallHelpers) {
    EXPECT_EQ(GameUtilities::GCD(12, 18), 6);
    EXPECT_EQ(GameUtilities::GCD(7, 1), 1);
    EXPECT_EQ(GameUtilities::GCD(9, 9), 9);
    EXPECT_EQ(GameUtilities::CharToLower('Q'), 'q');
    EXPECT_EQ(GameUtilities::CharToLower('1'), '1');
    // The angle is in degrees and turns from x toward y. Sine and cosine leave a rounding error,
    // hence the tolerance.
    const engine::Vector2 r = GameUtilities::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
    // Rows may differ in length; a short one is not filled up.
    const auto rows = GameUtilities::ParseCSVFile("a;b\nc", ';');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"c"}));
    EXPECT_EQ(GameUtilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GameUtilities::PrintList(std::vector<int>{1, 2}), "[1, 2]");
    EXPECT_EQ(GameUtilities::Filter(std::vector<int>{1, 2, 3}, [](int v) { return v != 2; }),
              (std::vector<int>{1, 3}));
}

TEST(GameUtilitiesTest, WallClockAndCanvasLookup) {
    engine::TestHost host;
    engine::Clock::SetUtcNow(engine::DateTime::FromParts(1970, 1, 2));
    // Unix time starts on 1 January 1970, so the next day is 24 * 3600 * 1000 ms.
    EXPECT_DOUBLE_EQ(GameUtilities::SystemTimeInMilliseconds(), 86'400'000.0);
    auto* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    auto* child = engine::GameObject::Create("Child", canvasGo->transform());
    // The object's own canvas counts as well as one above it; with neither the result is null.
    EXPECT_EQ(GameUtilities::GetCanvas(canvasGo->transform()), canvas);
    EXPECT_EQ(GameUtilities::GetCanvas(child->transform()), canvas);
    EXPECT_EQ(GameUtilities::GetCanvas(engine::GameObject::Create("Loose")->transform()), nullptr);
}

TEST(GameUtilitiesTest, FilesAreFoundFolderByFolder) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "glyphor_game_utilities_test";
    // Leftovers of an earlier run that broke off could change the counts.
    fs::remove_all(dir);
    fs::create_directories(dir / "sub" / "deep");
    // Each stream is a temporary that closes at the end of its statement, so the files are written
    // before the search.
    std::ofstream(dir / "sub" / "level.json") << "{}";
    std::ofstream(dir / "sub" / "deep" / "level.txt") << "x";
    std::ofstream(dir / "top.txt") << "x";
    // Both level files fit, as the extension is not part of the name asked for; the one in the
    // nearer folder wins over sub/deep.
    EXPECT_EQ(fs::path(GameUtilities::FindFile("level", dir.string())), dir / "sub" / "level.json");
    EXPECT_EQ(GameUtilities::FindFile("missing", dir.string()), "");
    EXPECT_EQ(GameUtilities::GetFilesRecursively(dir.string(), "*.txt").size(), 2u);
    EXPECT_TRUE(GameUtilities::GetFilesRecursively((dir / "nope").string(), "*").empty());
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(ScaleToFitTest, ShrinksUniformlyToFitAndNeverGrows) {
    struct Case {
        engine::Vector2 parent, own;
        float scale;
    };
    for (const Case& c : {Case{{100, 100}, {200, 50}, 0.5f}, Case{{100, 100}, {50, 50}, 1.0f},
                          Case{{100, 100}, {100, 400}, 0.25f}}) {
        engine::TestHost host;
        auto* parent = engine::GameObject::Create("Parent")->AddComponent<engine::RectTransform>();
        parent->SetSizeDelta(c.parent);
        auto* own = engine::GameObject::Create("Own", parent)->AddComponent<engine::RectTransform>();
        own->SetSizeDelta(c.own);
        own->gameObject()->AddComponent<Glyphor::ScaleToFit>();
        // The factor is the smaller of the width and height ratios, capped at 1: 200x50 in 100x100
        // gives 0.5 and 2, so 0.5, while 50x50 gives 2 and stays at 1.
        host.RunFrame();
        EXPECT_FLOAT_EQ(own->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(own->localScale().y, c.scale);
        // The first case goes to 50 / 200 = 0.25 and the third to 50 / 400 = 0.125, while the
        // second now just fits and stays at 1.
        parent->SetSizeDelta(c.parent * 0.5f);  // a later size change is followed
        host.RunFrame();
        EXPECT_FLOAT_EQ(own->localScale().x,
                        std::min(1.0f, std::min(c.parent.x * 0.5f / c.own.x, c.parent.y * 0.5f / c.own.y)));
    }
}

}  // namespace
