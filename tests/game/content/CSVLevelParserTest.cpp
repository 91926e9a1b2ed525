/*
 * Tests the word-list parser without a scene: plain text goes in, and lists of words per level
 * come out. The static parse functions are checked first, then a whole load with an in-memory file
 * table in place of resources, where override lines are laid over the chapter levels. Further
 * cases cover missing files and the board ratio.
 */
#include "game/content/LevelWordLists.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Glyphor::FileGameMode;
using Glyphor::LevelWordLists;
using Levels = std::vector<LevelWordLists::WordList>;

TEST(CSVLevelParserParse, LinesAndFields) {
    struct Case {
        std::string text;
        Levels levels;
    };
    // Each line is one level, even an empty one, so list positions keep matching line numbers:
    // "a,b\nc\n" gives three levels and empty text gives one. Fields are trimmed and lower-cased,
    // and those left empty are dropped.
    const Case cases[] = {
        {"Cat, DOG ,\r", {{"cat", "dog"}}},
        {"a,b\nc", {{"a", "b"}, {"c"}}},
        {"a,b\nc\n", {{"a", "b"}, {"c"}, {}}},
        {"", {{}}},
        {",, ,\t\n\r\nx", {{}, {}, {"x"}}},
        // Non-ASCII fields: Unicode white space trimmed, lower-cased code point by code point.
        {"\xc3\x89T\xc3\x89\xc2\xa0,\xe2\x80\x83\xce\xa3\xce\x9f\xce\xa6",
         {{"\xc3\xa9t\xc3\xa9", "\xcf\x83\xce\xbf\xcf\x86"}}},
        {"K\xc3\x96PEK , I", {{"k\xc3\xb6pek", "i"}}},
        // One mapping per code point: a final capital sigma becomes the plain small sigma, dotted I plain i.
        {"\xce\x9f\xce\x94\xce\x9f\xce\xa3,\xc4\xb0Z", {{"\xce\xbf\xce\xb4\xce\xbf\xcf\x83", "iz"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelWordLists::ParseFile(c.text), c.levels) << c.text;
}

TEST(CSVLevelParserParse, OverrideLines) {
    // The later line for 12 replaces the earlier one. Keys may have spaces around them or a plus
    // sign, but "x", "+-7", "1.5" and a number beyond 32 bits drop their line. A key without words
    // is kept with an empty list.
    const auto overrides = LevelWordLists::ParseFileOverride(
        "12,foo,bar\nx,foo\n3 ,Sun,\n12,baz\n\n-1,neg\n99999999999,big\n+7\n+-7,no\n1.5,no\r");
    const std::map<int32_t, LevelWordLists::WordList> expected = {
        {-1, {"neg"}}, {3, {"sun"}}, {7, {}}, {12, {"baz"}}};
    EXPECT_EQ(overrides, expected);
}

// The paths are recorded in the order asked, missing ones included, so a test can check the load
// sequence.
struct Files {
    std::map<std::string, std::string> byPath;
    std::vector<std::string> asked;
};

// The table is captured by reference and must outlive the returned parser; language and variant
// are copied into their lambdas.
LevelWordLists ParserOver(Files& files, std::string language, bool variant) {
    LevelWordLists parser;
    parser.LoadTextResource = [&files](const std::string& path) -> std::optional<std::string> {
        files.asked.push_back(path);
        auto it = files.byPath.find(path);
        return it == files.byPath.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    parser.SavedLanguage = [language] { return language; };
    parser.ChaptersVariant = [variant] { return variant; };
    return parser;
}

TEST(CSVLevelParserParse, OverridesReplaceOnlyExistingChapterLevels) {
    Files files;
    files.byPath = {
        {"Chapters/CHAPTERS_DE", "eins\nzwei\ndrei"},
        {"Events/DailyChallenge/de", "tag"},
        {"ChaptersOverride/CHAPTERS_DE", "2,neu,wort\n0,null\n4,vier\nx,nichts\n2,letzte"},
    };
    LevelWordLists parser = ParserOver(files, "de", true);
    // Override keys count from 1. Level 2 first gets "neu,wort", then the later line for 2 wins
    // with "letzte". Keys 0 and 4 fall outside the three chapter levels and add nothing.
    parser.ParseAllLevelFiles();
    EXPECT_EQ(parser.levelsChapters, (Levels{{"eins"}, {"letzte"}, {"drei"}}));
    EXPECT_EQ(parser.levelsDailyChallenge, (Levels{{"tag"}}));
    EXPECT_EQ(files.asked, (std::vector<std::string>{"Chapters/CHAPTERS_DE", "Events/DailyChallenge/de",
                                                     "ChaptersOverride/CHAPTERS_DE"}));
    // Addresses are compared to show that the stored list itself is returned, not a copy. NONE
    // falls back to the chapter list.
    EXPECT_EQ(&parser.GetLevels(FileGameMode::CHAPTER), &parser.levelsChapters);
    EXPECT_EQ(&parser.GetLevels(FileGameMode::NONE), &parser.levelsChapters);
    EXPECT_EQ(&parser.GetLevels(FileGameMode::DAILYCHALLENGE), &parser.levelsDailyChallenge);

    LevelWordLists off = ParserOver(files, "de", false);
    off.ParseAllLevelFiles();
    EXPECT_EQ(off.levelsChapters, (Levels{{"eins"}, {"zwei"}, {"drei"}}));
}

TEST(CSVLevelParserParse, MissingFilesLeaveEmptyListsAndSayWhy) {
    Files files;
    files.byPath = {{"Chapters/CHAPTERS_EN", "a"}};
    LevelWordLists parser = ParserOver(files, "en", true);
    // Old content must go when the file is missing; otherwise levels of a previous language would
    // remain.
    parser.levelsDailyChallenge = {{"stale"}};
    engine::LogCapture log;
    parser.ParseAllLevelFiles();
    EXPECT_EQ(parser.levelsChapters, (Levels{{"a"}}));
    EXPECT_TRUE(parser.levelsDailyChallenge.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "daily"));
    // An index into an empty list gives an empty string rather than an out-of-range access.
    EXPECT_EQ(parser.GetLevelFromFileIndex(1, FileGameMode::DAILYCHALLENGE), "");
}

TEST(CSVLevelParserParse, PreferredRatio) {
    struct Case {
        int32_t height;
        int32_t width;
        float ratio;
    };
    // The ratio is height over width, so 3 and 2 give 1.5. A zero on either side gives 0, which
    // also covers the division by zero.
    for (const Case& c :
         {Case{1, 1, 1.0f}, Case{3, 2, 1.5f}, Case{0, 2, 0.0f}, Case{2, 0, 0.0f}, Case{1, 3, 1.0f / 3.0f}}) {
        LevelWordLists parser;
        parser.preferredBoardHeightRatio = c.height;
        parser.preferredBoardWidthRatio = c.width;
        EXPECT_EQ(parser.preferredBoardRatio(), c.ratio);
    }
}

}  // namespace
