/*
 * Pins down the exact JSON text of a level and the id derived from it, along with the helpers that
 * supply its letters, stars and coins, pick words and name batch files. CreateLevelFileJson writes
 * the level, digests that text with MD5, then appends the digest as the last entry and also hands
 * it back through its last argument. Because the id covers the text byte by byte, key order, word
 * order and number format all matter. TreeText builds the same level as a JSON tree, to compare
 * the two texts over many shapes.
 */
#include "game/content/LevelBuilderUtilitiesRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Md5.h"
#include "game/framework/glyphor/Utilities.h"

namespace {

using Glyphor::Board;
using Glyphor::BoardWord;
using Glyphor::LevelBuilderUtilitiesRuntime;
using Json = nlohmann::ordered_json;

// cat runs along row 0 and art down column 1, so they share the a at row 0, column 1.
Board CatArtBoard() {
    Board board;
    board.numRows = 3;
    board.numCols = 3;
    board.boardWords = {{u"cat", false, 0, 0}, {u"art", true, 0, 1}};
    return board;
}

TEST(LevelBuilderUtilitiesRuntime, WorkedExampleEndToEnd) {
    const std::string text0 =
        R"({"rowCount":3,"colCount":3,"type":0,"letters":"acrt","words":[)"
        R"({"word":"cat","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[],"awardCoins":false},)"
        R"({"word":"art","vertical":true,"rowIndex":0,"colIndex":1,"coinIndices":[],"awardCoins":false}]})";
    // Guards the literal itself: the substr(0, 249) below relies on byte 250 being the closing
    // brace.
    ASSERT_EQ(text0.size(), 250u);
    const std::vector<std::string> words = {"cat", "art"};
    const std::string letters = LevelBuilderUtilitiesRuntime::GetLetters(words);
    EXPECT_EQ(letters, "acrt");

    const Board board = CatArtBoard();
    std::string id;
    const std::string level =
        LevelBuilderUtilitiesRuntime::CreateLevelFileJson(letters, 0, &board, words, {false, false}, id);
    EXPECT_EQ(id, "42e15dc2e940e7f259a2cf78e3497d2c");
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetLevelId(text0), id);
    // The stored text is the digested one with its closing brace cut off, then the id entry and a
    // new brace.
    EXPECT_EQ(level, text0.substr(0, 249) + R"(,"id":"42e15dc2e940e7f259a2cf78e3497d2c"})");

    // The id never covers itself: dropping it and writing again gives the digested text.
    Json parsed = Json::parse(level);
    // ordered_json keeps keys in the order they were read, so erasing one leaves the others in
    // place. A type that sorts its keys would give a different text here.
    parsed.erase("id");
    EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(parsed, false), text0);
}

TEST(LevelBuilderUtilitiesRuntime, GetLetters) {
    struct Case {
        std::vector<std::string> words;
        std::string letters;
    };
    // A letter appears as often as the single word that needs it most, not as often as in all
    // words together. In eat, tee and tete no word has more than two e's or two t's, so the result
    // is a, ee, tt.
    const Case cases[] = {
        {{}, ""},
        {{"cat", "art"}, "acrt"},
        {{"tee", "eat"}, "aeet"},
        {{"eat", "tee", "tete"}, "aeett"},
        {{"zoo", "ozone"}, "enooz"},
        // Ordinal UTF-16 order: a < e < z < \u00e9 < \u03b1.
        {{"\xc3\xa9t\xc3\xa9", "\xce\xb1z"}, "tz\xc3\xa9\xc3\xa9\xce\xb1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetLetters(c.words), c.letters) << c.letters;
}

TEST(LevelBuilderUtilitiesRuntime, StarredBonusWordCarriesEveryCoin) {
    // A bonus word on its own row, and a word crossing a starred word gains a coin where it crosses.
    Board board;
    board.numRows = 5;
    board.numCols = 4;
    // sun has row 0 to itself. tea covers rows 2 to 4 of column 1 and eat columns 0 to 2 of row 3,
    // so those two meet at row 3, column 1.
    board.boardWords = {{u"sun", false, 0, 0}, {u"tea", true, 2, 1}, {u"eat", false, 3, 0}};
    const std::vector<std::string> words = {"sun", "tea", "eat"};
    std::string id;
    const Json level = Json::parse(LevelBuilderUtilitiesRuntime::CreateLevelFileJson(
        "aenstu", 0, &board, words, {true, false, false}, id));
    // A starred word has a coin on each letter, here indices 0 to 2. The other two words do not
    // touch sun and get none.
    EXPECT_EQ(level["words"][0]["coinIndices"], Json::array({0, 1, 2}));
    EXPECT_EQ(level["words"][0]["awardCoins"], true);
    EXPECT_EQ(level["words"][1]["coinIndices"], Json::array());
    EXPECT_EQ(level["words"][2]["coinIndices"], Json::array());

    // Same board with the star moved to tea. Coin indices count from the start of the word, so the
    // meeting cell in column 1 is index 1 of eat, which starts in column 0.
    const Json crossed = Json::parse(LevelBuilderUtilitiesRuntime::CreateLevelFileJson(
        "aenstu", 0, &board, words, {false, true, false}, id));
    EXPECT_EQ(crossed["words"][1]["coinIndices"], Json::array({0, 1, 2}));
    EXPECT_EQ(crossed["words"][2]["coinIndices"], Json::array({1}));  // the e of eat lies on tea
    // A coin gained from a crossing does not star the word; awardCoins still follows the word's
    // own flag.
    EXPECT_EQ(crossed["words"][2]["awardCoins"], false);
}

TEST(LevelBuilderUtilitiesRuntime, ListLevelsAndOtherShapes) {
    std::string id;
    const std::string list = LevelBuilderUtilitiesRuntime::CreateLevelFileJson(
        "act", 1, nullptr, {"cat", "act"}, {true, false}, id);
    // A list level has no row or column counts, and its words carry neither position nor coin
    // indices.
    EXPECT_EQ(list, R"({"type":1,"letters":"act","words":[{"word":"cat","awardCoins":true},)"
                    R"({"word":"act","awardCoins":false}],"id":")" +
                        id + R"("})");
    // The digest is taken over the text closed right after the words array, before the id entry
    // exists.
    EXPECT_EQ(id, engine::Md5Hex(R"({"type":1,"letters":"act","words":[{"word":"cat","awardCoins":true},)"
                                 R"({"word":"act","awardCoins":false}]})"));

    // A board with type 1 is still a list level; missing flags count as not starred.
    const Board board = CatArtBoard();
    std::string boardId;
    const std::string listWithBoard =
        LevelBuilderUtilitiesRuntime::CreateLevelFileJson("act", 1, &board, {"cat"}, {}, boardId);
    EXPECT_EQ(listWithBoard,
              R"({"type":1,"letters":"act","words":[{"word":"cat","awardCoins":false}],"id":")" + boardId +
                  R"("})");

    // Without words or letters there is still a complete level with an id, not an empty string.
    const std::string empty = LevelBuilderUtilitiesRuntime::CreateLevelFileJson("", 1, nullptr, {}, {}, id);
    EXPECT_EQ(empty, R"({"type":1,"letters":"","words":[],"id":")" + id + R"("})");

    // Word order is part of the identity.
    Board swapped = board;
    // Just the board's words change places; the words argument stays cat, art in both calls. The
    // ids therefore differ through the order on the board.
    std::swap(swapped.boardWords[0], swapped.boardWords[1]);
    std::string swappedId;
    LevelBuilderUtilitiesRuntime::CreateLevelFileJson("acrt", 0, &board, {"cat", "art"}, {false, false}, id);
    LevelBuilderUtilitiesRuntime::CreateLevelFileJson("acrt", 0, &swapped, {"cat", "art"}, {false, false},
                                                      swappedId);
    EXPECT_NE(id, swappedId);
}

// The level tree the ids were first defined by, written by the framework's writer.
std::string TreeText(const std::string& letters, int boardType, const Board* board,
                     const std::vector<std::string>& words, const std::vector<bool>& starred) {
    // The tree writes keys in the order they are inserted, so the order of the assignments below
    // is part of what is compared.
    Json root = Json::object();
    Json list = Json::array();
    // Type 0 without a board also becomes a list level, which keeps the other branch from reading
    // a null board.
    if (boardType != 0 || board == nullptr) {
        // The size check lets the flags be shorter than the words: {true} for cat and art gives
        // true, then false.
        for (size_t i = 0; i < words.size(); ++i)
            list.push_back({{"word", words[i]}, {"awardCoins", i < starred.size() && starred[i]}});
    } else {
        for (const BoardWord& word : board->boardWords) {
            Json entry = Json::object();
            std::string text;
            for (char16_t c : word.word) {
                // Turns the board's UTF-16 units into the UTF-8 that the JSON holds. For U+00E9,
                // 0xE9 >> 6 is 3 and gives 0xC3, and the low six bits, 0x29, give 0xA9.
                if (c < 0x80) {
                    text += static_cast<char>(c);
                } else if (c < 0x800) {
                    text += static_cast<char>(0xC0 | (c >> 6));
                    text += static_cast<char>(0x80 | (c & 0x3F));
                } else {
                    text += static_cast<char>(0xE0 | (c >> 12));
                    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    text += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
            entry["word"] = text;
            entry["vertical"] = word.isVertical;
            entry["rowIndex"] = word.rowIndex;
            entry["colIndex"] = word.colIndex;
            // Coins and stars come from the same helpers the runtime offers, so this comparison
            // tests how the text is written, not which coins are chosen.
            entry["coinIndices"] = LevelBuilderUtilitiesRuntime::GetCoinIndicies(*board, word, words, starred);
            entry["awardCoins"] = LevelBuilderUtilitiesRuntime::IsWordStarred(text, words, starred);
            list.push_back(std::move(entry));
        }
        // Set before type so that the counts lead the text; the finished word list goes in last,
        // after the letters.
        root["rowCount"] = board->numRows;
        root["colCount"] = board->numCols;
    }
    root["type"] = boardType;
    root["letters"] = letters;
    root["words"] = std::move(list);
    // The id must be taken while the tree has no id entry, or the digest would cover more than the
    // level. It is then inserted as the last key.
    const std::string id = LevelBuilderUtilitiesRuntime::GetLevelId(Glyphor::Utilities::ConvertToJsonString(root, false));
    root["id"] = id;
    return Glyphor::Utilities::ConvertToJsonString(root, false);
}

TEST(LevelBuilderUtilitiesRuntime, TextIsWhatTheFrameworkWriterMakesOfTheLevelTree) {
    // Counts and indices of two and three digits, letters of two UTF-8 bytes and a quote that
    // needs escaping are places where the two texts could part.
    Board wide;
    wide.numRows = 12;
    wide.numCols = 105;
    wide.boardWords = {{u"\u00e9t\u00e9", false, 0, 0}, {u"t\u00e9\u03b1", true, 0, 1}, {u"\u03b1b", false, 2, 1},
                       {u"q\"x", true, 10, 104}};
    struct Case {
        std::string letters;
        int type;
        const Board* board;
        std::vector<std::string> words;
        std::vector<bool> starred;
    };
    const Board catArt = CatArtBoard();
    // The literal is split before b because b is a hex digit: "\xb1b" would be read as one escape.
    const std::vector<std::string> wideWords = {"\xc3\xa9t\xc3\xa9", "t\xc3\xa9\xce\xb1", "\xce\xb1" "b", "q\"x"};
    // Covers flags that are missing or too few, a board passed with type 1, type 0 without a
    // board, and a level with no content. Starring the second wide word also reaches the coins of
    // its neighbours, which it crosses in rows 0 and 2.
    const Case cases[] = {
        {"acrt", 0, &catArt, {"cat", "art"}, {false, false}},
        {"acrt", 0, &catArt, {"cat", "art"}, {true, false}},
        {"acrt", 0, &catArt, {"cat", "art"}, {false, true}},
        {"acrt", 0, &catArt, {"cat"}, {}},
        {"x", 0, &wide, wideWords, {false, true, false, false}},
        {"x", 0, &wide, wideWords, {true, false, true, true}},
        {"act", 1, &catArt, {"cat", "art"}, {true}},
        {"act", 0, nullptr, {"cat", "art"}, {false, true}},
        {"", 2, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        std::string id;
        const std::string text =
            LevelBuilderUtilitiesRuntime::CreateLevelFileJson(c.letters, c.type, c.board, c.words, c.starred, id);
        EXPECT_EQ(text, TreeText(c.letters, c.type, c.board, c.words, c.starred));
        // The text ends in 32 hex digits, a quote and a brace, so the id starts 34 bytes from the
        // end.
        EXPECT_EQ(text.substr(text.size() - 34, 32), id);
    }
}

TEST(LevelBuilderUtilitiesRuntime, StarsFollowTheFirstEqualWordAndCrossingsTheOrientation) {
    EXPECT_TRUE(
        LevelBuilderUtilitiesRuntime::IsWordStarred("cat", {"cat", "dog", "cat"}, {true, false, false}));
    // The first cat has the flag false, so the true flag of the third entry does not count.
    EXPECT_FALSE(
        LevelBuilderUtilitiesRuntime::IsWordStarred("cat", {"cat", "dog", "cat"}, {false, false, true}));
    EXPECT_FALSE(LevelBuilderUtilitiesRuntime::IsWordStarred("cow", {"cat"}, {true}));

    const Board board = CatArtBoard();
    // Row 0, column 1 belongs to both words, and the last argument picks the vertical or the
    // horizontal one. The result points into the board's own word list, so it is good only while
    // that list stays unchanged.
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetCrossingWord(board, 0, 1, true), &board.boardWords[1]);
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetCrossingWord(board, 0, 1, false), &board.boardWords[0]);
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetCrossingWord(board, 2, 1, true), &board.boardWords[1]);
    // art covers rows 0 to 2, so row 3 is one past its end. The cell at row 1, column 0 lies under
    // cat, outside both words.
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetCrossingWord(board, 3, 1, true), nullptr);
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetCrossingWord(board, 1, 0, false), nullptr);
}

TEST(LevelBuilderUtilitiesRuntime, WordPicker) {
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::SortAlphabetically("tca"), "act");
    // Combinations keep the order of the letters and have at least two of them. A repeated letter
    // gives no duplicates: aab yields ab once, though either a could form it.
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetLetterCombinations("abc"),
              (std::vector<std::string>{"ab", "abc", "ac", "bc"}));
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetLetterCombinations("aab"),
              (std::vector<std::string>{"aa", "aab", "ab"}));

    // The first map is keyed by a word's letters in alphabetical order, so cat and act share a
    // key; the second is keyed by word length.
    const std::unordered_map<std::string, std::vector<Glyphor::RankedWord>> byKey = {
        {"act", {{"cat", 1}, {"act", 2}}}, {"at", {{"at", 3}}}, {"ot", {{"to", 4}}}};
    const std::unordered_map<int, std::vector<Glyphor::RankedWord>> byLength = {
        {4, {{"coat", 5}, {"over", 6}}}, {5, {{"tacos", 7}, {"xylem", 8}}}};
    std::vector<std::string> found;
    // The letters may come unsorted. ac and ct have no entry in the map; coat and tacos each share
    // t, c and a, while over and xylem share nothing.
    for (const auto& w : LevelBuilderUtilitiesRuntime::GetWordsThatFit("tca", 5, byKey, byLength)) {
        found.push_back(w.word);
    }
    // Combinations first (ac, act, at, ct), then length 4 sharing 2 letters and length 5 sharing 3.
    EXPECT_EQ(found, (std::vector<std::string>{"cat", "act", "at", "coat", "tacos"}));
    found.clear();
    // The second argument limits the word length: with 4 instead of 5, tacos drops out.
    for (const auto& w : LevelBuilderUtilitiesRuntime::GetWordsThatFit("tca", 4, byKey, byLength)) {
        found.push_back(w.word);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"cat", "act", "at", "coat"}));
    found.clear();
    // over has just the o in common and still fits at length 4. tacos has both o and t, which
    // meets the need of two.
    for (const auto& w : LevelBuilderUtilitiesRuntime::GetWordsThatFit("ot", 5, byKey, byLength)) {
        found.push_back(w.word);
    }
    // Lengths 3 and 4 need no shared letter; length 5 needs two.
    EXPECT_EQ(found, (std::vector<std::string>{"to", "coat", "over", "tacos"}));

    // Length decides first, so zoo comes before able. bat and Act are equally long, and the
    // alphabet then puts bat second.
    EXPECT_LT(LevelBuilderUtilitiesRuntime::SortByLength("zoo", "able"), 0);
    EXPECT_GT(LevelBuilderUtilitiesRuntime::SortByLength("bat", "Act"), 0);
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::SortByLength("cat", "cat"), 0);
}

TEST(LevelBuilderUtilitiesRuntime, UniqueBatchFileNameSkipsExistingFiles) {
    // The process id in the name keeps test runs that overlap from sharing a folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("glyphor-batch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary streams are destroyed at the end of each statement, so both files exist and
    // are closed before a name is asked for.
    std::ofstream(folder / "lvl3.json") << "{}";
    std::ofstream(folder / "lvl4.json") << "{}";
    // Counting starts at the given number: 3 and 4 are taken, so 5 is used. From 1 the first try
    // is free, whatever higher numbers exist.
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetUniqueBatchFileName(folder.string(), "lvl", 3),
              folder.string() + "/lvl5.json");
    EXPECT_EQ(LevelBuilderUtilitiesRuntime::GetUniqueBatchFileName(folder.string(), "lvl", 1),
              folder.string() + "/lvl1.json");
    std::filesystem::remove_all(folder);
}

}  // namespace
