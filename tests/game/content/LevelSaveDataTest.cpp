/*
 * Tests the progress record of a level: what a new one holds, how it is saved as JSON and how it
 * is read back. A record starts either from a LevelData, with one hint entry per word, or from
 * saved JSON alone. Tests change its fields directly and then compare the saved text, a reloaded
 * record or HasChanged.
 */
#include "game/content/LevelSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/JsonNode.h"
#include "game/content/LevelData.h"
#include "game/framework/glyphor/Utilities.h"

namespace {

using Glyphor::LevelData;
using Glyphor::LevelSaveData;
using Grid = std::vector<std::vector<char16_t>>;

// Written without formatting, so that tests can compare whole strings.
std::string Text(const LevelSaveData& record) {
    return Glyphor::Utilities::ConvertToJsonString(record.Save(), false);
}

// One word entry of a grid level. The word is pasted in unescaped, so it must not hold quotes or
// backslashes.
std::string Word(const std::string& word, bool vertical, int row, int col) {
    return R"({"word":")" + word + R"(","vertical":)" + (vertical ? "true" : "false") + R"(,"rowIndex":)" +
           std::to_string(row) + R"(,"colIndex":)" + std::to_string(col) +
           R"(,"coinIndices":[],"awardCoins":false})";
}

TEST(LevelSaveData, FoundWordWithHintWritesTheExactProgressText) {
    LevelData level(R"({"rowCount":1,"colCount":3,"type":0,"letters":"act","words":[)" +
                    Word("cat", false, 0, 0) + R"(],"id":"x"})");
    LevelSaveData record(level);
    // The hint key is the word in capitals, with one flag per letter. Grid cells are saved as
    // character codes, 32 being a space for a letter not yet filled in.
    EXPECT_EQ(Text(record), R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[false,false,false]}],)"
                            R"("character_grid":[[32,32,32]],"extra_words":[],"collectedVuzoEcoItems":0})");
    // What GetHintIndices returns leads into the record's own flags, so the change made through it
    // shows in the next save.
    record.foundWords.push_back("CAT");
    (*record.GetHintIndices("CAT"))[1] = true;
    record.characterGrid[0] = {u'C', u'A', u'T'};
    EXPECT_EQ(Text(record),
              R"({"found_words":["CAT"],"hint_indices":[{"key":"CAT","value":[false,true,false]}],)"
              R"("character_grid":[[67,65,84]],"extra_words":[],"collectedVuzoEcoItems":0})");
}

TEST(LevelSaveData, FreshRecordsOfGridAndListLevels) {
    LevelData grid(R"({"rowCount":3,"colCount":3,"type":0,"letters":"act","words":[)" +
                   Word("cat", false, 0, 0) + "," + Word("art", true, 0, 1) + R"(],"id":"g"})");
    LevelSaveData record(grid);
    // cat covers row 0 and art column 1, and these cells start as spaces. The four cells that no
    // word covers hold 0.
    EXPECT_EQ(record.characterGrid, (Grid{{32, 32, 32}, {0, 32, 0}, {0, 32, 0}}));
    ASSERT_EQ(record.hintIndicesUsed.size(), 2u);
    EXPECT_EQ(record.hintIndicesUsed[1].first, "ART");
    EXPECT_FALSE(record.HasChanged());
    (*record.GetHintIndices("ART"))[2] = true;
    // One used hint is enough to count as changed, even with no word found.
    EXPECT_TRUE(record.HasChanged());

    // A list level has no grid but still gets hint flags, two for at.
    LevelData list(R"({"type":1,"letters":"tac","words":[{"word":"cat"},{"word":"at"}],"id":"l"})");
    LevelSaveData listRecord(list);
    EXPECT_TRUE(listRecord.characterGrid.empty());
    ASSERT_EQ(listRecord.hintIndicesUsed.size(), 2u);
    EXPECT_EQ(listRecord.hintIndicesUsed[1].second, std::vector<bool>(2, false));
    EXPECT_FALSE(listRecord.HasChanged());
    listRecord.foundExtraWords.push_back("TA");
    EXPECT_TRUE(listRecord.HasChanged());
}

TEST(LevelSaveData, SaveThenLoadRestoresEveryField) {
    LevelData level(R"({"type":1,"letters":"x","words":[],"id":"r"})");
    LevelSaveData record(level);
    record.foundWords = {"KÖR", "ÖK"};
    // Flags go by letters, not bytes: KÖR has three, though Ö takes two bytes in UTF-8.
    record.hintIndicesUsed = {{"KÖR", {true, false, true}}, {"RÖK", {false, false, false}}};
    record.characterGrid = {{0, u'Ö', 32}, {u'K', 0, 0}};
    record.foundExtraWords = {"ÖK"};
    record.collectedVuzoEcoItems = 3;
    const std::string text = Text(record);
    // Ö is U+00D6, saved as the number 214.
    EXPECT_NE(text.find("[0,214,32]"), std::string::npos);

    LevelSaveData back(engine::JsonNode::Parse(text));
    EXPECT_EQ(back.foundWords, record.foundWords);
    EXPECT_EQ(back.hintIndicesUsed, record.hintIndicesUsed);
    EXPECT_EQ(back.characterGrid, record.characterGrid);
    EXPECT_EQ(back.foundExtraWords, record.foundExtraWords);
    EXPECT_EQ(back.collectedVuzoEcoItems, 3);
    // Saving the reloaded record must give the same text, so the order of the entries survives as
    // well.
    EXPECT_EQ(Text(back), text);
}

TEST(LevelSaveData, LoadingIsLenientAndKeepsTheFirstOfARepeatedHintKey) {
    // The capture has to exist before the record is built, as the warning is logged during
    // loading.
    engine::LogCapture log;
    LevelSaveData record(engine::JsonNode::Parse(
        R"({"found_words":["A"],"hint_indices":[{"key":"CAT","value":[true]},{"key":"CAT","value":[false,false]},)"
        R"({"key":"DOG","value":"x"}],"character_grid":[[65,"B"]]})"));
    // The second CAT is dropped with a warning. DOG keeps its entry but gets no flags, since its
    // value is no array, and the cell "B" becomes 0 because it is not a number.
    EXPECT_EQ(record.hintIndicesUsed, (std::vector<LevelSaveData::HintEntry>{{"CAT", {true}}, {"DOG", {}}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CAT"));
    EXPECT_EQ(record.characterGrid, (Grid{{u'A', 0}}));
    EXPECT_TRUE(record.foundExtraWords.empty());
    EXPECT_EQ(record.collectedVuzoEcoItems, 0);

    // Without "extra_words" the record keeps its own; with it they are replaced.
    record.foundExtraWords = {"KEPT"};
    // Loading treats missing keys differently: the hints from before are cleared when hint_indices
    // is absent, while the extra words stay.
    record.LoadSave(engine::JsonNode::Parse(R"({"found_words":[]})"));
    EXPECT_EQ(record.foundExtraWords, std::vector<std::string>{"KEPT"});
    EXPECT_TRUE(record.foundWords.empty());
    EXPECT_TRUE(record.hintIndicesUsed.empty());
    record.LoadSave(engine::JsonNode::Parse(R"({"extra_words":["NEW"],"collectedVuzoEcoItems":2})"));
    EXPECT_EQ(record.foundExtraWords, std::vector<std::string>{"NEW"});
    EXPECT_EQ(record.collectedVuzoEcoItems, 2);
}

}  // namespace
