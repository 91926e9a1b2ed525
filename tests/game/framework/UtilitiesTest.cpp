/*
 * Compares the results of two utility classes with exact expected values. The JSON tests cover one
 * writer in the Glyphor namespace and one in zentu: they agree on plain data, but differ once a
 * string holds a quote, a backslash or a control character. The remaining tests cover the zentu
 * helpers for arithmetic, lists, files and canvases; the file and canvas ones need a TestHost for
 * a data folder and live objects.
 */
#include "game/framework/zentu/Utilities.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonNode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCamera.h"

namespace {

using Json = nlohmann::ordered_json;

// Builds the tree that several writer tests share. The ordered_json type keeps keys in insertion
// order, which is what allows comparison with fixed text. Each string here is free of characters
// that need escaping, so both writers can agree on it.
Json Sample() {
    Json tree = Json::object();
    tree["a"] = 1;
    tree["b"] = Json::array({2, 3});
    tree["c"] = "x";
    tree["d"] = true;
    return tree;
}

TEST(ConvertToJsonString, WritesCompactTextInInsertionOrder) {
    EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(Sample(), false),
              R"({"a":1,"b":[2,3],"c":"x","d":true})");
    // The second argument puts a backslash before each quote the writer emits, so "a" comes out as
    // \"a\" and the result can be placed inside another JSON string.
    EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(Sample(), true),
              R"({\"a\":1,\"b\":[2,3],\"c\":\"x\",\"d\":true})");
}

TEST(ConvertToJsonString, ValueForms) {
    // nlohmann reads a brace list of pairs that start with a string as an object, so Json{{"k",
    // 1}} is {"k":1}, while Json::array keeps the outer list an array.
    Json twoObjects = Json::array({Json{{"k", 1}}, Json{{"k", false}}});
    Json nested = Json::object();
    nested["outer"]["inner"] = Json::array({"s"});
    struct Case {
        Json tree;
        bool escape;
        std::string text;
    };
    // The two long numbers are the largest unsigned and the smallest signed 64-bit values; a
    // writer that went through double would lose their last digits. The minimum is written as a
    // subtraction because 9223372036854775808 does not fit a signed 64-bit literal. With escaping
    // off, this writer leaves quotes, backslashes and line breaks inside a string as they are, and
    // UTF-8 bytes pass through unchanged.
    const Case cases[] = {
        {Json::object(), false, "{}"},
        {Json::array(), false, "[]"},
        {Json::array({0, 1, 2}), false, "[0,1,2]"},
        {twoObjects, false, R"([{"k":1},{"k":false}])"},
        {-5, false, "-5"},
        {0, false, "0"},
        {Json(std::uint64_t{18446744073709551615u}), false, "18446744073709551615"},
        {Json(std::int64_t{-9223372036854775807 - 1}), false, "-9223372036854775808"},
        {"say \"hi\" \\ \n", false, "\"say \"hi\" \\ \n\""},
        {"\xc3\xa9t\xc3\xa9", false, "\"\xc3\xa9t\xc3\xa9\""},
        {nested, true, R"({\"outer\":{\"inner\":[\"s\"]}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(c.tree, c.escape), c.text) << c.text;
    }
}

TEST(ConvertToJsonString, KeysKeepTheirFirstPlace) {
    Json tree = Json::object();
    for (const char* key : {"rowCount", "colCount", "type", "letters", "words"}) tree[key] = 0;
    // Assigning to an existing key changes its value but not its position, so rowCount stays first
    // with 7.
    tree["rowCount"] = 7;
    EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(tree, false),
              R"({"rowCount":7,"colCount":0,"type":0,"letters":0,"words":0})");
}

TEST(ConvertToJsonString, BothCopiesWriteTheSameBytes) {
    Json tree = Sample();
    // Nesting a whole sample inside an array makes both writers recurse through objects and
    // arrays, not just the top level.
    tree["e"] = Json::array({Sample(), "y"});
    EXPECT_EQ(zentu::Utilities::ConvertToJsonString(tree, false),
              Glyphor::Utilities::ConvertToJsonString(tree, false));
    EXPECT_EQ(zentu::Utilities::ConvertToJsonString(tree, true),
              Glyphor::Utilities::ConvertToJsonString(tree, true));
}

TEST(ConvertToJsonString, RefusesNullAnywhere) {
    Json tree = Sample();
    // The null sits inside an array, so the writer has to detect it while recursing; the second
    // check passes a tree that is itself null.
    tree["b"].push_back(nullptr);
    EXPECT_THROW(Glyphor::Utilities::ConvertToJsonString(tree, false), std::invalid_argument);
    EXPECT_THROW(Glyphor::Utilities::ConvertToJsonString(Json(), false), std::invalid_argument);
}

TEST(ConvertToJsonString, TheFrameworkCopyEscapesWhatWouldBreakAString) {
    struct Case {
        std::string text;
        std::string level;      // the level-id writer: raw
        std::string framework;  // the save file's writer: escaped
    };
    const Case cases[] = {
        {"plain", R"("plain")", R"("plain")"},
        {"a\"b", "\"a\"b\"", R"("a\"b")"},
        {"c:\\d", "\"c:\\d\"", R"("c:\\d")"},
        {"line\nnext\x01", "\"line\nnext\x01\"", R"("line\nnext\u0001")"},
    };
    // The text serves as both key and value, so the round trip fails if either one is left
    // unescaped. Only the framework writer's output is parsed back, since the raw form of a"b
    // would end the string after the a.
    for (const Case& c : cases) {
        Json tree = Json::object();
        tree[c.text] = c.text;
        EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(c.text, false), c.level);
        EXPECT_EQ(zentu::Utilities::ConvertToJsonString(c.text, false), c.framework);
        const engine::JsonNode back =
            engine::JsonNode::Parse(zentu::Utilities::ConvertToJsonString(tree, false));
        EXPECT_EQ(back[c.text].AsString(), c.text);
    }
}

TEST(FrameworkUtilities, Arithmetic) {
    using zentu::Utilities;
    // Both curves are cubic at this point: 0.5 * 0.5 * 0.5 = 0.125, and easing out mirrors it as 1
    // - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
    // Both curves must start at 0 and end at 1, otherwise an animation would jump at its ends.
    for (float t : {0.0f, 1.0f}) {
        EXPECT_FLOAT_EQ(Utilities::EaseIn(t), t);
        EXPECT_FLOAT_EQ(Utilities::EaseOut(t), t);
    }
    EXPECT_EQ(Utilities::GCD(12, 18), 6);
    EXPECT_EQ(Utilities::GCD(7, 1), 1);
    EXPECT_EQ(Utilities::GCD(9, 7), 1);
    EXPECT_EQ(Utilities::CharToLower('Q'), 'q');
    // A byte outside ASCII has to come back unchanged; altering it could damage a multi-byte UTF-8
    // character.
    EXPECT_EQ(Utilities::CharToLower('\xc9'), '\xc9');
    // A positive angle is in degrees and turns counter-clockwise, taking (1, 0) to (0, 1). The
    // comparison has a tolerance because the cosine of 90 degrees is not exactly zero in floating
    // point.
    const engine::Vector2 turned = Utilities::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    float a = 1, b = 2;
    Utilities::SwapValue(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Rows keep their own length: the second row has one cell and is not padded to match the
    // first.
    EXPECT_EQ(Utilities::ParseCSVFile("a,b\nc", ','),
              (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
    const std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(Utilities::Map(list, [](int v) { return v * 2; }), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(Utilities::Filter(list, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4}));
    EXPECT_TRUE(Utilities::CompareLists(list, {1, 2, 3, 4}));
    // A list that is only the beginning of the other does not count as equal.
    EXPECT_FALSE(Utilities::CompareLists(list, {1, 2, 3}));
}

TEST(FrameworkUtilities, FilesAreFoundFilesFirstThenSubfolders) {
    engine::TestHost host;
    const std::filesystem::path root = host.dataDir();
    std::filesystem::create_directories(root / "a" / "deep");
    for (const char* file : {"a/deep/level.json", "a/level.txt", "b.json", "a/c.json"})
        ASSERT_TRUE(engine::AtomicFile::Write(root / file, "x"));
    // The name is given without its extension and matches two files. The one in "a" wins over the
    // one in "a/deep" because a folder's own files are looked at before its subfolders.
    EXPECT_EQ(zentu::Utilities::FindFile("level", root.string()), (root / "a" / "level.txt").string());
    EXPECT_EQ(zentu::Utilities::FindFile("none", root.string()), "");
    // The same order applies to the full listing: b.json from the root, then a/c.json, then
    // a/deep/level.json. The pattern leaves out level.txt.
    EXPECT_EQ(zentu::Utilities::GetFilesRecursively(root.string(), "*.json"),
              (std::vector<std::string>{(root / "b.json").string(), (root / "a" / "c.json").string(),
                                        (root / "a" / "deep" / "level.json").string()}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(zentu::Utilities::GetFilesRecursively((root / "missing").string(), "*").empty());
}

TEST(FrameworkUtilities, CanvasLookupsAndAlpha) {
    engine::TestHost host;
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* child = engine::GameObject::Create("child", canvasObject->transform());
    child->AddComponent<engine::RectTransform>();
    auto* image = child->AddComponent<engine::Image>();

    // The lookup accepts a canvas on the object itself as well as one on a parent, and gives null
    // for an object with neither.
    EXPECT_EQ(zentu::Utilities::GetCanvas(*canvasObject->transform()), canvas);
    EXPECT_EQ(zentu::Utilities::GetCanvas(*child->transform()), canvas);
    EXPECT_EQ(zentu::Utilities::GetCanvasCamera(*child->transform()), nullptr);  // overlay
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::UiCamera>();
    // Both the render mode and the camera are set before the lookup is repeated; in overlay mode
    // the result above is null.
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    EXPECT_EQ(zentu::Utilities::GetCanvasCamera(*child->transform()), camera);
    EXPECT_EQ(zentu::Utilities::GetCanvas(*engine::GameObject::Create("loose")->transform()), nullptr);

    // Red and green start at different values, so a helper that overwrote the colour along with
    // the alpha would be noticed.
    image->SetColor({1, 0, 0, 1});
    zentu::Utilities::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->GetColor().r, 1.0f);
    EXPECT_EQ(image->GetColor().g, 0.0f);
    EXPECT_EQ(image->GetColor().a, 0.5f);
}

}  // namespace
