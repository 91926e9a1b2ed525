/*
 * Round-trips a saved game through its JSON form. One test builds a node, compares its exact text,
 * then parses the same node back; the other feeds the parser damaged input directly.
 */
#include "game/puzzle/GameSaveObject.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using Glyphor::GameSaveObject;

TEST(GameSaveObjectTest, WritesItsKeysInOrderAndReadsThemBack) {
    engine::JsonTree progress = engine::JsonTree::object();
    progress["found_words"] = engine::JsonTree::array({"CAT"});
    const engine::JsonTree node = GameSaveObject::Build({{"abc", progress}}, 300, 7, 12);
    // Comparing the whole text pins the key order and the version number 2 as well as the values.
    EXPECT_EQ(engine::DumpJson(node),
              R"({"version":2,"levels":[{"id":"abc","data":{"found_words":["CAT"]}}],"coins":300,)"
              R"("game_points":7,"last_completed_level_number":12})");
    const auto contents = GameSaveObject::Parse(engine::JsonNode::FromTree(node));
    EXPECT_EQ(contents.version, 2);
    EXPECT_EQ(contents.coins, 300);
    EXPECT_EQ(contents.lastCompletedLevelNumber, 12);
    ASSERT_EQ(contents.levels.size(), 1u);
    EXPECT_EQ(contents.levels[0].first, "abc");
    EXPECT_EQ(contents.levels[0].second["found_words"][0].AsString(), "CAT");
}

TEST(GameSaveObjectTest, BadEntriesAreSkippedAndAbsentValuesReadAsZero) {
    engine::LogCapture log;
    // Only entry "a" has both an id and an object as data. The others lack an id, lack data, carry
    // the number 5 as data, or are no object.
    const auto contents = GameSaveObject::Parse(engine::JsonNode::Parse(
        R"({"levels":[{"data":{}},{"id":"a","data":{"found_words":[]}},{"id":"b"},{"id":"c","data":5},7]})"));
    EXPECT_EQ(contents.version, 0);
    EXPECT_EQ(contents.coins, 0);
    EXPECT_EQ(contents.lastCompletedLevelNumber, 0);
    ASSERT_EQ(contents.levels.size(), 1u);
    EXPECT_EQ(contents.levels[0].first, "a");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without an id or progress"));

    // A root that is an array yields no levels instead of failing.
    EXPECT_TRUE(GameSaveObject::Parse(engine::JsonNode::Parse("[1,2]")).levels.empty());
}

}  // namespace
