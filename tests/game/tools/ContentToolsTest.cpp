/*
 * Checks the word-list tools, the level converter and the pack info generator, mostly on small
 * inline inputs and twice on the whole English chapters file. The tests that look at generated
 * lists fill the tool's public input fields, call one entry method and read the results from its
 * written list. They address that list by index, so the order in which a tool appends its outputs
 * is part of what is checked. Expected values mix lower case, accents and several scripts, because
 * lengths and sorting go by code points and collation, not bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/data/Unicode.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/LevelWordLists.h"
#include "game/tools/CSVFixingTools.h"
#include "game/tools/ExtraWordsTranlateTools.h"
#include "game/tools/LevelJSONtoCSVComponent.h"
#include "game/tools/ToolText.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using Glyphor::CSVFixingTools;
using Glyphor::ExtraWordsTranlateTools;
using Glyphor::LevelJSONtoCSVComponent;
namespace ToolText = Glyphor::ToolText;
using test_support::MakeTempFolder;
using test_support::ReadWholeFile;
using test_support::WriteWholeFile;

// GLYPHOR_SOURCE_DIR is set at build time, so the asset is found whatever folder the tests are
// started from.
const std::string kEnglishChapters = std::string(GLYPHOR_SOURCE_DIR) + "/assets/Chapters/CHAPTERS_EN.txt";

// Numbers the words from 0, so Words(3, "a") gives a0, a1, a2. The stem shows later which level a
// surviving word came from.
std::vector<std::string> Words(int count, const std::string& stem) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) words.push_back(stem + std::to_string(i));
    return words;
}

TEST(CSVFixingToolsTest, CutsShortestLevelsFirstAndFromTheEndKeepingTheFirst) {
    std::vector<CSVFixingTools::Level> levels;
    // Levels 100 and 499 get three words and the other 498 get five. The level number in each stem
    // makes the survivors traceable after trimming.
    for (int i = 0; i < 500; ++i) levels.push_back(Words(i == 100 || i == 499 ? 3 : 5, "w" + std::to_string(i) + "_"));
    // 60 levels must go: the two three-word levels, then 58 five-word ones from the end, originals
    // 498 down to 441. That leaves originals 0 to 440 without 100, which is 440 levels.
    CSVFixingTools::TrimLevelsAmount(levels, 440);
    ASSERT_EQ(levels.size(), 440u);
    for (const auto& level : levels) EXPECT_EQ(level.size(), 5u);
    // The two short ones went first; then 5-word levels from the end, so the first 439 originals remain.
    EXPECT_EQ(levels[99][0], "w99_0");
    // With original 100 gone the later levels move up one place, so index 100 holds original 101.
    // The order of the rest is unchanged.
    EXPECT_EQ(levels[100][0], "w101_0");
    EXPECT_EQ(levels.back()[0], "w440_0");

    std::vector<CSVFixingTools::Level> few = {Words(2, "a"), Words(3, "b"), Words(1, "c"), Words(4, "d")};
    CSVFixingTools fixer;
    // The levels have 2, 3, 1 and 4 words. Only those with 3 and 4 survive, so a level of exactly
    // two words is dropped as well.
    std::vector<CSVFixingTools::Level> kept = fixer.TrimLevelsUnderTwo(few);
    // Two levels are far below the limit of 440, so this call must leave the list as it is.
    CSVFixingTools::TrimLevelsAmount(kept, 440);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0][0], "b0");
    EXPECT_EQ(kept[1][0], "d0");
}

TEST(CSVFixingToolsTest, FixFilesWritesTrimmedLinesWithoutAFinalLineFeed) {
    const auto folder = MakeTempFolder("glyphor-fix");
    CSVFixingTools fixer;
    fixer.outputFolder = (folder / "out").string();
    // The input ends in a line feed and has a two-word and a one-word line, both of which are
    // trimmed. The two remaining lines are joined by a single line feed, with nothing after the
    // last.
    fixer.FilesToFix = {{"CHAPTERS_XX", "ab,ba\ncat,act,tac\nno\ndog,god,odg,gdo\n"}};
    ASSERT_TRUE(fixer.FixFiles());
    EXPECT_EQ(ReadWholeFile(folder / "out" / "CHAPTERS_XX.txt"), "cat,act,tac\ndog,god,odg,gdo");

    // Nothing can be created under /proc, so writing fails even for a privileged user, and
    // FixFiles must report it through its result.
    fixer.outputFolder = "/proc/glyphor-cannot-write-here";
    EXPECT_FALSE(fixer.FixFiles());
    std::filesystem::remove_all(folder);
}

TEST(ToolTextTest, CommaTextSplitsAtLineBreaksToo) {
    struct Case {
        std::string text;
        std::vector<std::string> tokens;
    };
    // Commas, spaces, a lone carriage return, a line feed and the pair of both all separate
    // tokens. The third case shows that empty tokens are kept, and that \r\n counts as one break:
    // it adds one empty token at the end, not two. The last case needs lower-casing beyond ASCII.
    const Case cases[] = {
        {"Sun\nMoon\r\nStar", {"sun", "moon", "star"}},
        {"one,two\nthree four", {"one", "two", "three", "four"}},
        {"a,,b\r\n", {"a", "", "b", ""}},
        {"ÉTÉ\rhiver", {"été", "hiver"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ToolText::Tokens(c.text), c.tokens) << c.text;
}

TEST(ExtraWordsToolsTest, FilterCountsCodePointsAndFoldsAccents) {
    ExtraWordsTranlateTools tools;
    // The first entry of the group lists the allowed letters and the second holds the words to
    // test. "ab" uses only allowed letters but has two code points, so it lands in neither output,
    // while the three-letter "cab" is kept.
    tools.filterFileList = {{{"chars", "a\nb\nł\no\nd\nz\nc\nr"}, {"WORDS", "łódź\nCAB\nab\nBrač\ncrab\nxylo"}}};
    tools.FilterFiles();
    ASSERT_EQ(tools.written.size(), 2u);
    EXPECT_EQ(tools.written[0].name, "WORDS_VALID");
    // ł has no decomposition and stays; ó, ź and č fold to their base letters.
    EXPECT_EQ(tools.written[0].words, (std::vector<std::string>{"łodz", "cab", "brac", "crab"}));
    EXPECT_EQ(tools.written[1].name, "WORDS_DISCARDED");
    // The x, y and plain l of this word are not among the allowed letters; ł does not stand in for
    // l.
    EXPECT_EQ(tools.written[1].words, (std::vector<std::string>{"xylo"}));
}

TEST(ExtraWordsToolsTest, CharacterSetsAreCodePointsInARootOrderAndChunked) {
    ExtraWordsTranlateTools tools;
    // ż and ś are folded to z and s before the letters are collected, so they add no entries of
    // their own.
    tools.filesCombine = {{"pl", {{"a", "żaba,łoś\nzebra"}}}};
    tools.GetUniqueCharacters();
    ASSERT_EQ(tools.written.size(), 1u);
    EXPECT_EQ(tools.written[0].name, "uniqueCharacters_pl");
    // ł stands between e and o here. Sorting by code point would put it after z, since it is
    // U+0142.
    EXPECT_EQ(tools.written[0].words, (std::vector<std::string>{"a", "b", "e", "ł", "o", "r", "s", "z"}));

    ExtraWordsTranlateTools many;
    std::string text;
    // One character per line, so each becomes an entry of its own: 300 consecutive code points
    // from U+4E00.
    for (char32_t c = 0x4E00; c < 0x4E00 + 300; ++c) text += engine::Unicode::Encode(c) + "\n";
    many.filesCombine = {{"ja", {{"kanji", text}}}};
    many.CombineFiles();
    // 300 characters, 10 digits and the two whole entries: 312 in chunks of 178, then the total.
    ASSERT_EQ(many.written.size(), 3u);
    EXPECT_EQ(many.written[0].name, "uniqueCharacters_0");
    EXPECT_EQ(many.written[0].words.size(), 178u);
    // 312 - 178 = 134 entries are left for the second chunk. The total that follows repeats all
    // 312 unsplit.
    EXPECT_EQ(many.written[1].words.size(), 134u);
    EXPECT_EQ(many.written[2].name, "uniqueCharacters_total");
    EXPECT_EQ(many.written[2].words.size(), 312u);
    const auto& total = many.written[2].words;
    // The punctuation is one entry made of 36 characters, not 36 entries, so it is searched for as
    // a whole string.
    EXPECT_NE(std::find(total.begin(), total.end(), ExtraWordsTranlateTools::kPunctuationText), total.end());
    EXPECT_EQ(engine::Unicode::CodePointCount(ExtraWordsTranlateTools::kPunctuationText), 36u);
}

TEST(ExtraWordsToolsTest, CharactersGoToTheFallbackFontsThatDrawThem) {
    ExtraWordsTranlateTools tools;
    // A font is represented by a predicate that says whether it can draw a code point. Characters
    // the default font draws, here a and b, need no fallback and appear in no output.
    tools.defaultFont = [](char32_t c) { return c < 0x80; };
    // The two ranges overlap on purpose: α and γ are expected under both fonts, so a character is
    // not used up by the first font that draws it. The third font has an empty predicate, which
    // would throw if called, and must simply yield an empty list.
    tools.fontsToUse = {{"greek", [](char32_t c) { return c >= 0x370 && c < 0x400; }},
                        {"wide", [](char32_t c) { return c >= 0x370 && c < 0x3000; }},
                        {"missing", {}}};
    tools.filesCombine = {{"mix", {{"f", "abγ\nжα\n\u4E00"}}}};
    tools.CombineFilesByFont();
    // One output for each of the three fonts in their given order, then one for the characters
    // that none of them can draw.
    ASSERT_EQ(tools.written.size(), 4u);
    EXPECT_EQ(tools.written[0].name, "uniqueCharactersFont_greek");
    EXPECT_EQ(tools.written[0].words, (std::vector<std::string>{"α", "γ"}));
    EXPECT_EQ(tools.written[1].words, (std::vector<std::string>{"α", "γ", "ж"}));
    EXPECT_TRUE(tools.written[2].words.empty());
    EXPECT_EQ(tools.written[3].name, "uniqueCharactersFont_NoFontFound");
    EXPECT_EQ(tools.written[3].words, (std::vector<std::string>{"\u4E00"}));
}

TEST(ExtraWordsToolsTest, DistinctWordsSkipShortOnesDigitsAndSlashes) {
    ExtraWordsTranlateTools tools;
    // Both files belong to one language, so they share one output and one set of seen words. "Cat"
    // and "cat" count as the same word, and so do "dog" and "DOG" across the files. "ox" is too
    // short, "a1b" has a digit and "c/d" a slash.
    tools.files = {{"en", {{"a", "Cat,dog,cat\nox,a1b,c/d,ééé"}, {"b", "DOG\nbird"}}}};
    tools.ParseAllFiles();
    ASSERT_EQ(tools.written.size(), 1u);
    // Words come out in the order of first appearance, not sorted, which is why bird is last.
    EXPECT_EQ(tools.written[0].words, (std::vector<std::string>{"cat", "dog", "ééé", "bird"}));
}

TEST(LevelJsonConverterTest, AtlasCodesBothWays) {
    struct Case {
        int64_t n;
        std::string code;
    };
    // The digits run A to Z for 0 to 25, then 2 to 7 for 26 to 31, most significant first. So 1000
    // = 31 * 32 + 8 is "7I" and 32 is "BA". Zero is the exception: it is written "0", not "A".
    for (const Case& c : {Case{0, "0"}, Case{1, "B"}, Case{31, "7"}, Case{32, "BA"}, Case{1000, "7I"}, Case{33, "BB"}}) {
        EXPECT_EQ(LevelJSONtoCSVComponent::DecimalToBase32(c.n), c.code);
        EXPECT_EQ(LevelJSONtoCSVComponent::Base32ToDecimal(c.code), c.n);
    }
    EXPECT_EQ(LevelJSONtoCSVComponent::Base32ToDecimal("ba"), 32);
    // Empty text and any character outside the alphabet give -1, which cannot be mistaken for an
    // atlas position because those start at 0.
    for (const char* bad : {"", "1", "A-", "A8", " "}) EXPECT_EQ(LevelJSONtoCSVComponent::Base32ToDecimal(bad), -1) << bad;
}

TEST(LevelJsonConverterTest, WholeEnglishChapterFileEncodesAndDecodesBack) {
    const std::optional<std::string> chapter = ToolText::ReadFile(kEnglishChapters);
    ASSERT_TRUE(chapter);
    LevelJSONtoCSVComponent converter;
    converter.ChapterFiles = {{"CHAPTERS_EN", *chapter}};
    ASSERT_TRUE(converter.ConvertAllChaptersToAtlas());
    // The coded chapters come first and the list of unique words second. The safety check needs
    // both to get back to the original text.
    ASSERT_EQ(converter.written.size(), 2u);
    const std::string coded = ToolText::JoinLines(converter.written[0].lines);
    const std::string atlas = ToolText::JoinLines(converter.written[1].lines);
    EXPECT_EQ(converter.written[1].name, "CHAPTERS_EN_UNIQUE");
    // The coded file ends with a line holding a single space, and the safety check must accept it
    // as no extra level.
    EXPECT_EQ(converter.written[0].lines.back(), " ");
    EXPECT_TRUE(LevelJSONtoCSVComponent::SafetyCheckChapters({"CHAPTERS_EN", *chapter}, {"c", coded}, {"a", atlas}));

    // One word off and the check names it.
    std::string damaged = coded;
    const size_t comma = damaged.find(',');
    // An extra digit before the first comma changes the first code. A code "C", for instance,
    // would go from 2 to "CB", 2 * 32 + 1 = 65.
    damaged.insert(comma, "B");
    EXPECT_FALSE(LevelJSONtoCSVComponent::SafetyCheckChapters({"CHAPTERS_EN", *chapter}, {"c", damaged}, {"a", atlas}));
    // Drops the whole first line, so the codes that remain are valid but one level is missing.
    const std::string fewer = coded.substr(coded.find('\n') + 1);
    EXPECT_FALSE(LevelJSONtoCSVComponent::SafetyCheckChapters({"CHAPTERS_EN", *chapter}, {"c", fewer}, {"a", atlas}));
}

TEST(LevelJsonConverterTest, AWordMissingFromTheAtlasStopsTheConversion) {
    LevelJSONtoCSVComponent converter;
    // The first line could be encoded, but "dog" in the second has no atlas entry. The conversion
    // is all or nothing, so written must stay empty.
    EXPECT_FALSE(converter.ConvertChaptersToAtlas("x", {"cat", "act"}, {"x", "cat,act\ncat,dog"}));
    EXPECT_TRUE(converter.written.empty());
}

// Level texts made by the game's own level road, written as numbered files, read back into lines.
TEST(LevelJsonConverterTest, LinesToLevelFilesAndBackForTheFirstEnglishLevels) {
    const std::optional<std::string> chapter = ToolText::ReadFile(kEnglishChapters);
    ASSERT_TRUE(chapter);
    engine::TestHost host;
    Glyphor::LevelWordLists lists;
    lists.levelsChapters = Glyphor::LevelWordLists::ParseFile(*chapter);
    const std::vector<std::string_view> lines = ToolText::Lines(*chapter);
    const auto folder = MakeTempFolder("glyphor-json");
    const std::filesystem::path levels = folder / "en";
    std::filesystem::create_directories(levels);
    constexpr int kLevels = 500;
    for (int n = 1; n <= kLevels; ++n) {
        // Level numbers start at 1, while the lines vector starts at 0: file n.json corresponds to
        // lines[n - 1].
        const std::string text = lists.GetLevelFromFileIndex(n, Glyphor::FileGameMode::CHAPTER);
        ASSERT_FALSE(text.empty()) << n;
        WriteWholeFile(levels / (std::to_string(n) + ".json"), text);
    }
    // Shares the folder and the start of its name with a real level, and must be skipped. Reading
    // it would break the count of 500 lines.
    WriteWholeFile(levels / "1.json.meta", "not a level");

    LevelJSONtoCSVComponent converter;
    // Takes the parent folder. Each subfolder of levels becomes one output named after it, hence
    // "en".
    converter.ParseAllFolders(folder.string());
    ASSERT_EQ(converter.written.size(), 1u);
    EXPECT_EQ(converter.written[0].name, "en");
    EXPECT_EQ(converter.written[0].extension, ".csv");
    const std::vector<std::string>& back = converter.written[0].lines;
    ASSERT_EQ(back.size(), static_cast<size_t>(kLevels));
    // The converter writes each level's words by length, then in collation order.
    for (int n = 0; n < kLevels; ++n) {
        std::vector<std::string> words = ToolText::Tokens(lines[static_cast<size_t>(n)]);
        ToolText::SortCollated(words);
        // The sort must be stable: words of equal length keep the collation order from the step
        // before. Length is counted in code points, so accented letters do not make a word longer.
        std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
            return engine::Unicode::CodePointCount(a) < engine::Unicode::CodePointCount(b);
        });
        std::string expected;
        for (size_t i = 0; i < words.size(); ++i) expected += (i ? "," : "") + words[i];
        // Comparing line by line also proves the files were read in number order. In name order
        // 10.json would come before 2.json.
        EXPECT_EQ(back[static_cast<size_t>(n)], expected) << "level " << n + 1;
    }
    std::filesystem::remove_all(folder);
}

TEST(LevelJsonConverterTest, LevelFilesInNumberOrderAndWordsByLength) {
    EXPECT_TRUE(LevelJSONtoCSVComponent::SortLevelFileByName("2.json", "10.json"));
    EXPECT_TRUE(LevelJSONtoCSVComponent::SortLevelFileByName("1.json", "2.json"));
    // As plain text "10.json" sorts before "2.json", so this fails if the numbers are not compared
    // as numbers.
    EXPECT_FALSE(LevelJSONtoCSVComponent::SortLevelFileByName("10.json", "2.json"));
    engine::TestHost host;
    LevelJSONtoCSVComponent converter;
    const std::string level = R"({"words":[{"word":"TEA"},{"word":"AT"},{"word":"EAT"}]})";
    // The two-letter word comes first, then eat before tea, which tie on length. The upper-case
    // input comes out in lower case.
    EXPECT_EQ(converter.ParseLevelFile(level), "at,eat,tea");
    EXPECT_EQ(converter.ParseLevelFile(""), "");
}

TEST(LevelJsonConverterTest, SheetsAndExtraWordLists) {
    LevelJSONtoCSVComponent converter;
    // The header row and the level-number column are dropped, cells are trimmed and lower-cased,
    // and empty cells leave no gap in the line.
    EXPECT_EQ(converter.FixChapterFile({"s", "level,w1,w2,w3\n1, Cat ,ACT,\n2,dog,,god\n"}),
              (std::vector<std::string>{"cat,act", "dog,god"}));

    converter.ChapterFiles = {{"CH", "cat,act\ndog,cat"}};
    converter.ExtraWords = {{"EXTRA", "zoo\nAct\nbee"}};
    converter.CreateExtraWordsFiles();
    ASSERT_EQ(converter.written.size(), 1u);
    EXPECT_EQ(converter.written[0].name, "EXTRA");
    // Chapter words keep their order of first appearance, and the extra words not yet present
    // follow in sorted order. "Act" is already there as act, so only bee and zoo are added.
    EXPECT_EQ(converter.written[0].lines, (std::vector<std::string>{"cat", "act", "dog", "bee", "zoo"}));

    // Without clearing, written[0] would still be the list from the previous call.
    converter.written.clear();
    converter.DailyChallengeFiles = {{"DAILY", "owl,low\nowl"}};
    converter.CreateAllChapters();
    // Daily challenge words go between the chapter words and the sorted extra words, and a line
    // with a single space closes the list.
    EXPECT_EQ(converter.written[0].lines,
              (std::vector<std::string>{"cat", "act", "dog", "owl", "low", "bee", "zoo", " "}));
    EXPECT_EQ(converter.SaveFolderPath, "ANEWEXTRAWORDS_B");
}

TEST(PackInfoGeneratorsTest, TheBudgetAndTheCountriesGiveTheWorldsTheirLevels) {
    engine::TestHost host;
    auto* world = engine::GameObject::Create("world")->AddComponent<Glyphor::BundleJsonParser>();
    // With no chapter colours set, both generators refuse and return an empty optional.
    EXPECT_FALSE(world->GeneratePackInfoBase());
    EXPECT_FALSE(world->GenerateCountriesPackInfoJSON());

    world->ChapterColors = {engine::Color::red(), engine::Color::blue()};
    const std::optional<std::string> base = world->GeneratePackInfoBase();
    ASSERT_TRUE(base);
    const auto list = Glyphor::PackBundleInfo_List::FromJson(*base);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->PackBundleInfos.size(), 108u);
    int levels = 0;
    for (const auto& pack : list->PackBundleInfos)
        for (const auto& chapter : pack.categoryInfos) levels += chapter.LevelCount;
    // The levels of all chapters in the 108 packs must add up to this exact total, so a rounding
    // loss in the distribution shows here.
    EXPECT_EQ(levels, 23299);
    // Pack 1 takes the second colour of the list, which is blue.
    EXPECT_EQ(list->PackBundleInfos[1].color.b, 1.0f);
    // Background names repeat every seven packs: 35 mod 7 is 0 and 34 mod 7 is 6.
    EXPECT_EQ(list->PackBundleInfos[35].bundleName, "bg_0");
    EXPECT_EQ(list->PackBundleInfos[34].bundleName, "bg_6");
    // Parsing the text and writing it again must reproduce it exactly, so the list loses no field
    // on the way.
    EXPECT_EQ(list->ToJson(), *base);

    const auto countries = Glyphor::PackBundleInfo_List::FromJson(*world->GenerateCountriesPackInfoJSON());
    ASSERT_TRUE(countries);
    ASSERT_EQ(countries->PackBundleInfos.size(), 106u);
    EXPECT_EQ(countries->PackBundleInfos[0].categoryInfos.size(), 3u);
    EXPECT_EQ(countries->PackBundleInfos[0].categoryInfos[2].LevelCount, 12);
    EXPECT_EQ(countries->PackBundleInfos[105].categoryInfos[0].LevelCount, 60);
    // Each item gets its own line feed, the last one too.
    EXPECT_EQ(Glyphor::BundleJsonParser::ListToText({"a", "b"}), "a\nb\n");
}

}  // namespace
