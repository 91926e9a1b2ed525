#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Md5.h"
#include "game/content/LevelWordLists.h"

namespace {

using Glyphor::FileGameMode;
using Glyphor::LevelWordLists;
using Json = nlohmann::ordered_json;

LevelWordLists ParserWith(std::string chapters, std::string daily = "") {
    LevelWordLists parser;
    parser.levelsChapters = LevelWordLists::ParseFile(chapters);
    parser.levelsDailyChallenge = LevelWordLists::ParseFile(daily);
    return parser;
}

std::vector<std::string> WordsOf(const Json& level) {
    std::vector<std::string> words;
    for (const Json& word : level["words"]) words.push_back(word["word"].get<std::string>());
    return words;
}

// The id is the digest of the text without its id entry.
void ExpectSelfConsistentId(const std::string& level) {
    const std::string id = Json::parse(level)["id"].get<std::string>();
    const std::string tail = R"(,"id":")" + id + R"("})";
    ASSERT_GT(level.size(), tail.size());
    EXPECT_EQ(level.substr(level.size() - tail.size()), tail);
    EXPECT_EQ(engine::Md5Hex(level.substr(0, level.size() - tail.size()) + "}"), id);
}

TEST(LevelRoad, SingleWordGivesTheHorizontalBoard) {
    LevelWordLists parser = ParserWith("Cat");
    const std::string text0 =
        R"({"rowCount":1,"colCount":3,"type":0,"letters":"act","words":[)"
        R"({"word":"cat","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[],"awardCoins":false}]})";
    EXPECT_EQ(parser.GetLevelFromFileIndex(1, FileGameMode::CHAPTER),
              text0.substr(0, text0.size() - 1) + R"(,"id":")" + engine::Md5Hex(text0) + R"("})");
}

TEST(LevelRoad, EveryFifthLevelFromTheSixthIsABonusLevel) {
    std::string file;
    for (int n = 1; n <= 16; ++n) file += (n - 1) % 5 == 0 && n > 1 ? "sun,tea,eat,ate\n" : "tea,eat,ate\n";
    LevelWordLists parser = ParserWith(file);
    for (int n = 1; n <= 16; ++n) {
        const std::string text = parser.GetLevelFromFileIndex(n, FileGameMode::CHAPTER);
        ExpectSelfConsistentId(text);
        const Json level = Json::parse(text);
        const bool bonus = n == 6 || n == 11 || n == 16;
        EXPECT_EQ(level["letters"], bonus ? "aenstu" : "aet") << n;
        const Json& first = level["words"][0];
        EXPECT_EQ(first["awardCoins"], bonus) << n;
        if (bonus) {
            EXPECT_EQ(first["word"], "sun");
            EXPECT_EQ(first["vertical"], false);
            EXPECT_EQ(first["rowIndex"], 0);
            EXPECT_EQ(first["colIndex"], 0);
            EXPECT_EQ(first["coinIndices"], Json::array({0, 1, 2}));
        }
        // Nothing but the bonus word is starred, and nothing crosses it, so no other coins.
        for (size_t i = 1; i < level["words"].size(); ++i) {
            EXPECT_EQ(level["words"][i]["awardCoins"], false) << n;
            EXPECT_EQ(level["words"][i]["coinIndices"], Json::array()) << n;
        }
        if (!bonus) {
            EXPECT_EQ(first["coinIndices"], Json::array()) << n;
        }
    }
}

TEST(LevelRoad, RepeatedRequestsAndDailyLevelsGiveTheSameText) {
    const std::string line = "stone,notes,tones,one,ten,net";
    LevelWordLists parser = ParserWith("a\nb\n" + line, "x\ny\n" + line + "\n" + line);
    const std::string chapter = parser.GetLevelFromFileIndex(3, FileGameMode::CHAPTER);
    ExpectSelfConsistentId(chapter);
    EXPECT_EQ(parser.GetLevelFromFileIndex(3, FileGameMode::CHAPTER), chapter);
    EXPECT_EQ(parser.GetLevelFromFileIndex(3, FileGameMode::DAILYCHALLENGE), chapter);
    EXPECT_EQ(parser.GetLevelFromFileIndex(3, FileGameMode::NONE), chapter);
    // The seed is the level's index: the same words one line later may lay out differently,
    // but the text always names the same words.
    const std::string later = parser.GetLevelFromFileIndex(4, FileGameMode::DAILYCHALLENGE);
    EXPECT_EQ(later, parser.GetLevelFromFileIndex(4, FileGameMode::DAILYCHALLENGE));
    EXPECT_EQ(WordsOf(Json::parse(later)), WordsOf(Json::parse(chapter)));
}

TEST(LevelRoad, OutOfRangeAndWordlessLevelsGiveNoText) {
    // Level 2 is empty, level 6 a bonus level whose bonus word stands alone.
    LevelWordLists parser = ParserWith("cat\n\ndog\ndog\ndog\nsolo\ndog");
    for (int n : {0, -1, -2147483647 - 1, 8, 2147483647}) {
        EXPECT_EQ(parser.GetLevelFromFileIndex(n, FileGameMode::CHAPTER), "") << n;
    }
    EXPECT_EQ(parser.GetLevelFromFileIndex(1, FileGameMode::DAILYCHALLENGE),
              "");  // the daily file has one empty level
    for (int n : {2, 6}) {
        engine::LogCapture log;
        EXPECT_EQ(parser.GetLevelFromFileIndex(n, FileGameMode::CHAPTER), "") << n;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No board")) << n;
    }
    // A failed request leaves the stored words as they were, so it fails the same way again.
    EXPECT_EQ(parser.levelsChapters[5], (LevelWordLists::WordList{"solo"}));
    EXPECT_EQ(parser.GetLevelFromFileIndex(6, FileGameMode::CHAPTER), "");
    EXPECT_NE(parser.GetLevelFromFileIndex(7, FileGameMode::CHAPTER), "");
}

TEST(LevelRoad, BonusWordWithOneOtherWordHasABoard) {
    LevelWordLists parser = ParserWith("a\nb\nc\nd\ne\nsolo,pair");
    const Json level = Json::parse(parser.GetLevelFromFileIndex(6, FileGameMode::CHAPTER));
    EXPECT_EQ(WordsOf(level), (std::vector<std::string>{"solo", "pair"}));
    EXPECT_EQ(level["letters"], "ailooprs");
}

TEST(LevelRoad, FallbackDropsWordsFromTheEndTowardsTheFront) {
    // "bulk" shares no letter with the others.
    struct Case {
        std::string line;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        // The last word goes in the first pass,
        {"stone,notes,tones,onset,bulk", {"stone", "notes", "tones", "onset"}},
        // the third from last in the second,
        {"stone,bulk,notes,tones,onset", {"stone", "notes", "tones"}},
        // then, the cursor past the front, two words a pass from the end again.
        {"stone,notes,tones,bulk,onset", {"tones"}},
        // The cursor passes the front before the bad word goes: no text, the words untouched.
        {"bulk,stone,notes", {}},
    };
    for (const Case& c : cases) {
        LevelWordLists parser = ParserWith(c.line);
        const std::string text = parser.GetLevelFromFileIndex(1, FileGameMode::CHAPTER);
        if (c.kept.empty()) {
            EXPECT_EQ(text, "") << c.line;
            EXPECT_EQ(parser.levelsChapters, LevelWordLists::ParseFile(c.line));
            continue;
        }
        ExpectSelfConsistentId(text);
        std::vector<std::string> kept = WordsOf(Json::parse(text));
        std::sort(kept.begin(), kept.end());
        std::vector<std::string> expected = c.kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected) << c.line;
        // The shortened list is stored and gives the same text at the first attempt.
        EXPECT_EQ(parser.levelsChapters[0], c.kept) << c.line;
        EXPECT_EQ(parser.GetLevelFromFileIndex(1, FileGameMode::CHAPTER), text) << c.line;
    }
}

TEST(LevelRoad, OriginalRunHasNoFallback) {
    LevelWordLists parser;
    const LevelWordLists::WordList words = {"stone", "bulk"};
    EXPECT_FALSE(parser.CreateLevelOriginal(words, 0, false).has_value());
    const auto attempt = parser.CreateLevelOriginal({"stone", "notes"}, 0, false);
    ASSERT_TRUE(attempt.has_value());
    EXPECT_EQ(attempt->letters, "enost");
    EXPECT_EQ(attempt->board.boardWords.size(), 2u);
}

// Level ids key the players' stored progress: any change to the word-list parsing, the board
// generator or the JSON text shows here. Change these only on purpose, knowing progress is lost.
TEST(LevelRoad, SampleLevelIdsAreStable) {
    std::ifstream file(std::string(GLYPHOR_SOURCE_DIR) + "/assets/Samples/CHAPTERS_SAMPLE", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    LevelWordLists parser = ParserWith(text.str());
    std::string ids;
    for (int n = 1; n <= 30; ++n) {
        const std::string level = parser.GetLevelFromFileIndex(n, FileGameMode::CHAPTER);
        ids += (n > 1 ? "," : "") + Json::parse(level)["id"].get<std::string>();
    }
    EXPECT_EQ(ids.substr(0, 32), "28ae2a04efc6244806af843df0f7a970");        // level 1
    EXPECT_EQ(ids.substr(5 * 33, 32), "6875656744bc71faedaf3bb269a26166");   // level 6, a bonus level
    EXPECT_EQ(ids.substr(29 * 33, 32), "664b0f3e73c9629ff840b80813a422a1");  // level 30, after the fallback
    EXPECT_EQ(engine::Md5Hex(ids), "7ebacd38ebb40e381645b7c0f1a60e02");      // all 30
}

}  // namespace
