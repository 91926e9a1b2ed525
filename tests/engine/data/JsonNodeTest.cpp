/*
 * These tests cover JsonNode, the read-only view of parsed JSON, and JsonTree, which is built up
 * and dumped. The view never makes a reader handle failure: corrupt text, absent keys, wrong types
 * and bad indices give a null node, and typed reads on that return the default. Size and depth
 * bounds are checked along with order, lifetime and the handling of bad UTF-8.
 */
#include "engine/data/JsonNode.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::JsonNode;
using engine::JsonTree;

TEST(JsonNode, CorruptTextReadsAsNullWithWarning) {
    // Includes a valid value followed by extra text, single quotes, a byte that is not UTF-8 and
    // extreme nesting; each must fail as a whole, with no partial result.
    const std::vector<std::string> corrupt = {
        "", "   ", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", "{'a':1}", "{\"a\":\"\xff\"}",
        std::string(100000, '['),
    };
    for (const std::string& text : corrupt) {
        engine::LogCapture log;
        const JsonNode node = JsonNode::Parse(text);
        EXPECT_FALSE(node) << text.substr(0, 20);
        EXPECT_TRUE(node.IsNull());
        // Indexing a null node gives another null node, so code can look things up without
        // checking the parse first.
        EXPECT_EQ(node["a"].AsInt(), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Json]")) << text.substr(0, 20);
    }
}

TEST(JsonNode, TextBeyondTheBoundsIsRefusedWithoutRecursion) {
    // Wraps inner in depth pairs of brackets: nested(3, "1") is "[[[1]]]".
    auto nested = [](int depth, const std::string& inner = "") {
        return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
    };
    // The cases are built from the default bounds, so they follow the limit if it changes.
    const engine::JsonBounds bounds;
    struct Case {
        std::string text;
        bool accepted;
    };
    // An object counts as a level too: around maxDepth - 1 arrays it just reaches the limit,
    // around maxDepth arrays it goes one over.
    const std::vector<Case> cases = {
        {nested(bounds.maxDepth), true},
        {nested(bounds.maxDepth + 1), false},
        {nested(100000), false},  // 200 kB: walking it by recursion overflows the stack
        {"{\"a\":" + nested(bounds.maxDepth - 1) + "}", true},
        {"{\"a\":" + nested(bounds.maxDepth) + "}", false},
        {"[\"" + std::string(500, '[') + "\\\"[\"]", true},  // brackets inside strings do not nest
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const JsonNode node = JsonNode::Parse(c.text);
        EXPECT_EQ(static_cast<bool>(node), c.accepted) << c.text.substr(0, 40);
        if (node) {
            // Dumped text must parse again and give the same dump.
            EXPECT_EQ(JsonNode::Parse(node.Dump()).Dump(), node.Dump());
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Json]"));
        }
    }
    // The same bound for readers that use the JSON library directly.
    EXPECT_TRUE(engine::ParseBoundedJson<nlohmann::json>(nested(100000)).is_discarded());
    // Failure shows as the library's discarded value, not as an exception.
    EXPECT_TRUE(engine::ParseBoundedJson<nlohmann::json>("{\"a\":").is_discarded());
    EXPECT_EQ(engine::ParseBoundedJson<nlohmann::ordered_json>(nested(3, "1")).dump(), "[[[1]]]");

    engine::LogCapture log;
    // The text is exactly 7 bytes and passes. The trailing space below makes it 8, and even
    // harmless whitespace counts against the bound.
    EXPECT_TRUE(JsonNode::Parse("[1,2,3]", {.maxBytes = 7}));
    EXPECT_FALSE(JsonNode::Parse("[1,2,3] ", {.maxBytes = 7}));
}

TEST(JsonNode, LenientTypedReads) {
    // The numbers are picked around the type limits: 3000000000 fits 64 bits but not a signed 32,
    // 18446744073709551615 is too large for a signed 64, and 1e300 is too large for any integer
    // here.
    const JsonNode doc = JsonNode::Parse(R"({
        "text": "abc", "int": 42, "neg": -7, "big": 3000000000, "huge": 18446744073709551615,
        "frac": 2.9, "negfrac": -2.9, "far": 1e300, "yes": true, "nul": null,
        "list": [1, "two"], "obj": {"k": "v"}, "numtext": "5"
    })");
    ASSERT_TRUE(doc);

    struct Case {
        const char* key;
        std::string asString;
        std::int32_t asInt;
        std::int64_t asInt64;
        bool asBool;
    };
    // Nothing converts between kinds: the text "5" is not a number and 42 is not true. Fractions
    // are cut toward zero, so -2.9 gives -2, and a number out of range gives the default instead
    // of wrapping.
    const std::vector<Case> cases = {
        {"text", "abc", 0, 0, false},
        {"int", "", 42, 42, false},
        {"neg", "", -7, -7, false},
        {"big", "", 0, 3000000000LL, false},
        {"huge", "", 0, 0, false},
        {"frac", "", 2, 2, false},
        {"negfrac", "", -2, -2, false},
        {"far", "", 0, 0, false},
        {"yes", "", 0, 0, true},
        {"nul", "", 0, 0, false},
        {"list", "", 0, 0, false},
        {"obj", "", 0, 0, false},
        {"numtext", "5", 0, 0, false},
        {"absent", "", 0, 0, false},
    };
    for (const Case& c : cases) {
        const JsonNode node = doc[c.key];
        EXPECT_EQ(node.AsString(), c.asString) << c.key;
        EXPECT_EQ(node.AsInt(), c.asInt) << c.key;
        EXPECT_EQ(node.AsInt64(), c.asInt64) << c.key;
        EXPECT_EQ(node.AsBool(), c.asBool) << c.key;
    }

    // The caller's default serves an absent key and a value of the wrong type alike.
    EXPECT_EQ(doc["absent"].AsInt(7), 7);
    EXPECT_EQ(doc["text"].AsInt(7), 7);
    EXPECT_EQ(doc["int"].AsString("x"), "x");
    EXPECT_TRUE(doc["text"].AsBool(true));
    EXPECT_DOUBLE_EQ(doc["frac"].AsDouble(), 2.9);
    EXPECT_FLOAT_EQ(doc["int"].AsFloat(), 42.0f);
    // 1e300 is beyond the largest float, about 3.4e38, and gives the default rather than infinity.
    EXPECT_EQ(doc["far"].AsFloat(-1.0f), -1.0f);
    EXPECT_EQ(doc["text"].AsDouble(), 0.0);

    // Absent all the way down, through wrong types and indices past the end.
    EXPECT_FALSE(doc["obj"]["missing"]["deeper"][3]);
    EXPECT_FALSE(doc["text"]["k"]);
    EXPECT_FALSE(doc["list"][2]);
    // A number does not index an object, although the object has a first member.
    EXPECT_FALSE(doc["obj"][0]);
    EXPECT_EQ(doc["list"][1].AsString(), "two");
    EXPECT_FALSE(doc["nul"]);
    // Has is the way to tell a stored null from an absent key, since both convert to false.
    EXPECT_TRUE(doc.Has("nul"));
    EXPECT_FALSE(doc.Has("absent"));
    EXPECT_FALSE(doc["list"].Has("0"));
}

TEST(JsonNode, IteratesInDocumentOrderAndOutlivesItsParent) {
    // Declared outside the block so that both outlive doc; the nodes must keep the parsed data
    // alive themselves.
    JsonNode grid;
    JsonNode members;
    {
        const JsonNode doc = JsonNode::Parse(
            R"({"found_words":["CAT"],"zeta":1,"alpha":2,"character_grid":[[67,65,84],[0,32,0]]})");
        grid = doc["character_grid"];
        members = doc;
    }
    std::vector<std::string> keys;
    for (const auto& [key, value] : members.Members()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"found_words", "zeta", "alpha", "character_grid"}));

    ASSERT_EQ(grid.Size(), 2u);
    std::vector<int> cells;
    for (const JsonNode& row : grid.Elements())
        for (const JsonNode& cell : row.Elements()) cells.push_back(cell.AsInt());
    EXPECT_EQ(cells, (std::vector<int>{67, 65, 84, 0, 32, 0}));

    // A value that is not a container gives an empty range, so loops over it simply do not run.
    EXPECT_TRUE(JsonNode::Parse("5").Elements().empty());
    EXPECT_TRUE(JsonNode().Members().empty());
    EXPECT_EQ(JsonNode().Size(), 0u);
}

TEST(JsonTree, KeepsInsertionOrderAndDumpsCompact) {
    JsonTree tree;
    tree["rowCount"] = 3;
    tree["colCount"] = 4;
    tree["type"] = 0;
    tree["letters"] = "abc";
    // The library reads a braced list of key and value pairs as an object, so array() is spelled
    // out for the outer list.
    tree["words"] = JsonTree::array({JsonTree{{"w", "cab"}}, JsonTree::object()});
    tree["colCount"] = -5;  // a key set again keeps its place
    EXPECT_EQ(engine::DumpJson(tree),
              R"({"rowCount":3,"colCount":-5,"type":0,"letters":"abc","words":[{"w":"cab"},{}]})");

    const JsonNode node = JsonNode::FromTree(tree);
    EXPECT_EQ(node["colCount"].AsInt(), -5);
    EXPECT_EQ(node["words"].Dump(), R"([{"w":"cab"},{}])");
    EXPECT_EQ(JsonNode::Parse(node.Dump()).Dump(), node.Dump());
    EXPECT_EQ(JsonNode().Dump(), "null");
    // The stray byte becomes U+FFFD, written EF BF BD. The library's own default is to throw on
    // invalid UTF-8.
    EXPECT_EQ(engine::DumpJson(JsonTree("bad \xff byte")), "\"bad \xEF\xBF\xBD byte\"");
}
