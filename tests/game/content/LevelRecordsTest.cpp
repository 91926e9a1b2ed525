/*
 * Checks level records that read their JSON text on first access, along with the lookups and the
 * progress built on them. A record gets its text from the constructor, from a loaded asset or from
 * a parser in the scene, and counts as loaded only once a text has been parsed successfully.
 * Lookups return pointers into the record's own word list, so the tests compare addresses rather
 * than copies. The last test combines a record with saved progress to choose a word not yet found.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/ActiveLevel.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using Glyphor::LevelData;
using Glyphor::WordData;

// A 6 x 5 board: TREE across row 0 from column 2, CART down column 3 from row 2, and a list level.
const std::string kGrid =
    R"({"rowCount":6,"colCount":5,"type":0,"letters":"acert","words":[)"
    R"({"word":"tree","vertical":false,"rowIndex":0,"colIndex":1,"coinIndices":[1,3],"awardCoins":true},)"
    R"({"word":"cat","vertical":true,"rowIndex":0,"colIndex":4,"coinIndices":[],"awardCoins":false},)"
    R"({"word":"cart","vertical":true,"rowIndex":2,"colIndex":3,"coinIndices":[],"awardCoins":false}],"id":"abc"})";
// act has no awardCoins, and neither word has a position or coins, so reading this text also
// exercises the defaults.
const std::string kList =
    R"({"type":1,"letters":"tac","words":[{"word":"cat","awardCoins":true},{"word":"act"}],"id":"def"})";

class LevelRecords : public ContentFixture {};

TEST_F(LevelRecords, GridLevelFieldsAndLookups) {
    LevelData level(kGrid);
    // The constructor only stores the text. Asking for the id on the next line triggers the parse,
    // so this check has to come first.
    EXPECT_FALSE(level.IsLoaded());
    EXPECT_EQ(level.Id(), "abc");
    EXPECT_TRUE(level.IsLoaded());
    EXPECT_EQ(level.LevelType(), LevelData::Type::Grid);
    EXPECT_EQ(level.Letters(), "ACERT");
    EXPECT_EQ(level.BoardRows(), 6);
    EXPECT_EQ(level.BoardCols(), 5);
    ASSERT_EQ(level.Words().size(), 3u);
    const WordData& tree = level.Words()[0];
    EXPECT_EQ(tree.Word, "TREE");
    EXPECT_TRUE(tree.AwardCoins);
    EXPECT_EQ(tree.CoinIndices, (std::vector<int32_t>{1, 3}));
    // The end indices are inclusive. tree starts at column 1 and has four letters, so it ends at 1
    // + 4 - 1 = 4 and stays in row 0.
    EXPECT_EQ(tree.BoardRowEndIndex, 0);
    EXPECT_EQ(tree.BoardColEndIndex, 4);
    const WordData& cart = level.Words()[2];
    EXPECT_EQ(cart.BoardRowStartIndex, 2);
    EXPECT_EQ(cart.BoardRowEndIndex, 5);
    EXPECT_EQ(cart.BoardColEndIndex, 3);

    // Lookup by text ignores case but needs the whole word, so car does not find cart.
    EXPECT_EQ(level.GetLevelWordData("cat"), &level.Words()[1]);
    EXPECT_EQ(level.GetLevelWordData("Cart"), &level.Words()[2]);
    EXPECT_EQ(level.GetLevelWordData("car"), nullptr);

    struct Cell {
        int row;
        int col;
        const WordData* across;
        const WordData* down;
        const WordData* either;
        // Position of the cell within the word found, or 0 when there is none. For (4, 3) the word
        // starts at row 2, so this is 4 - 2 = 2. At (0, 4) tree wins over cat, giving 4 - 1 = 3.
        int letter;
    };
    const WordData* const words = level.Words().data();
    const Cell cells[] = {
        {4, 3, nullptr, &words[2], &words[2], 2},    // the vertical word's third letter
        {0, 4, &words[0], &words[1], &words[0], 3},  // a crossing: the first word in order wins
        {2, 4, nullptr, &words[1], &words[1], 2},   {0, 0, nullptr, nullptr, nullptr, 0},
        {6, 3, nullptr, nullptr, nullptr, 0},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(level.GetLevelWordData(false, c.row, c.col), c.across) << c.row << "," << c.col;
        EXPECT_EQ(level.GetLevelWordData(true, c.row, c.col), c.down) << c.row << "," << c.col;
        // Starts at -1, so the 0 expected for an empty cell proves that the call writes the value
        // on a miss too.
        int32_t letter = -1;
        EXPECT_EQ(level.GetLevelWordData(c.row, c.col, letter), c.either) << c.row << "," << c.col;
        EXPECT_EQ(letter, c.letter) << c.row << "," << c.col;
    }

    // Clearing the text keeps what was read from it.
    level.ClearLevelFileContent();
    EXPECT_EQ(level.LevelFileContents(), "");
    EXPECT_EQ(level.Id(), "abc");
    EXPECT_EQ(level.Words().size(), 3u);
}

TEST_F(LevelRecords, ListLevelsHaveNoCells) {
    LevelData level(kList);
    EXPECT_EQ(level.LevelType(), LevelData::Type::List);
    EXPECT_EQ(level.BoardRows(), 0);
    ASSERT_EQ(level.Words().size(), 2u);
    EXPECT_EQ(level.Words()[1].Word, "ACT");
    EXPECT_FALSE(level.Words()[1].AwardCoins);
    EXPECT_TRUE(level.Words()[0].CoinIndices.empty());
    // Without a board each position is a miss, while lookup by text still works.
    int32_t letter = -1;
    EXPECT_EQ(level.GetLevelWordData(0, 0, letter), nullptr);
    EXPECT_EQ(letter, 0);
    EXPECT_EQ(level.GetLevelWordData(false, 0, 0), nullptr);
    EXPECT_EQ(level.GetLevelWordData("act"), &level.Words()[1]);
}

TEST_F(LevelRecords, OnlyAParsedTextMarksTheRecordLoaded) {
    LevelData fresh;
    EXPECT_TRUE(fresh.Words().empty());
    EXPECT_EQ(fresh.Id(), "");
    EXPECT_FALSE(fresh.IsLoaded());

    // The capture is in place before the broken text is read, so the parse error is recorded.
    engine::LogCapture log;
    LevelData broken(R"({"words":[)");
    EXPECT_TRUE(broken.Words().empty());
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a level object"));

    struct Case {
        std::string text;
        bool readable;
    };
    for (const Case& c : {Case{"", false}, Case{"[1,2]", false}, Case{kList, true}, Case{kGrid, true}}) {
        LevelData level;
        std::vector<bool> heard;
        // The callback must be heard exactly once with the outcome. Unlike the constructor, this
        // call parses right away, so the loaded state can be checked without reading a field
        // first.
        level.TextAssetLoaded(c.text, [&heard](bool ok) { heard.push_back(ok); });
        EXPECT_EQ(heard, std::vector<bool>{c.readable}) << c.text;
        EXPECT_EQ(level.IsLoaded(), c.readable) << c.text;
    }

    // A new text replaces the fields read from the old one.
    LevelData level(kList);
    // Reading the id here makes sure the list text has been parsed, so there are old fields for
    // the next text to replace. That call also shows that the callback may be null.
    EXPECT_EQ(level.Id(), "def");
    level.TextAssetLoaded(kGrid, nullptr);
    EXPECT_EQ(level.Id(), "abc");
    EXPECT_EQ(level.Words().size(), 3u);
}

TEST_F(LevelRecords, ChapterLevelsAreGeneratedThroughTheSceneParser) {
    LevelData level;
    level.GameLevelNumber = 2;
    std::vector<bool> heard;
    auto record = [&heard](bool ok) { heard.push_back(ok); };
    // The failed attempt is reported as false and does not stick: the same record loads once a
    // parser exists.
    level.LoadTextAsset(record);  // no parser in the scene yet

    auto* parser = engine::GameObject::Create("Parser")->AddComponent<Glyphor::CSVLevelParser>();
    // Each line is one level and numbering starts at 1, so level 2 is tea, eat, ate, and level 3
    // lies past the end.
    parser->levelsChapters = Glyphor::LevelWordLists::ParseFile("sun\ntea,eat,ate");
    level.LoadTextAsset(record);
    LevelData beyond;
    beyond.GameLevelNumber = 3;
    beyond.LoadTextAsset(record);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(level.LevelFileContents(), parser->GetLevelFromFileIndex(2, Glyphor::FileGameMode::CHAPTER));
    EXPECT_EQ(level.Letters(), "AET");
    EXPECT_EQ(level.Words().size(), 3u);
}

TEST_F(LevelRecords, MissingWordIsAnUnfoundBoardWord) {
    LevelData level(kGrid);
    Glyphor::LevelSaveData progress(level);
    Glyphor::ActiveLevel active;
    // The active level holds plain pointers, so the record and the progress must outlive it.
    active.levelData = &level;
    active.levelSaveData = &progress;

    // Found words match without regard to case. With two of three found only cat is left, so the
    // result does not depend on chance.
    progress.foundWords = {"Tree", "CART"};
    EXPECT_EQ(active.GetBoardMissingWord(), "cat");
    progress.foundWords = {"cart"};
    std::set<std::string> seen;
    // With two words left the choice varies between calls. Repeating it shows that both can come
    // up and that the found word never does.
    for (int i = 0; i < 50; ++i) seen.insert(active.GetBoardMissingWord());
    EXPECT_EQ(seen, (std::set<std::string>{"tree", "cat"}));

    progress.foundWords = {"tree", "cat", "cart"};
    engine::LogCapture log;
    EXPECT_EQ(active.GetBoardMissingWord(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NO UNFOUND WORDS"));
}

}  // namespace
