// Checks the shipped English content: every level line can become a fair level,
// every board word is accepted as a word, and the world's files agree on sizes.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The environment variable wins over the source tree, so the same binary can check another asset
// folder. A variable that is set but empty still counts as set and gives an empty path, which
// makes the lookups relative to the working directory.
fs::path AssetsDir() {
    if (const char* dir = std::getenv("GLYPHOR_ASSETS_DIR")) return dir;
    return fs::path(GLYPHOR_SOURCE_DIR) / "assets";
}

// Binary mode keeps each byte as stored; the PNG check below compares carriage return, line feed
// and 0x1a, which a text-mode read may change on Windows. A file that cannot be opened gives an
// empty string and no error, so callers have to notice that themselves.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Empty pieces are kept: "a,,b" gives three pieces and "" gives one empty piece. The result
// therefore has at least one element, and a trailing separator adds an empty piece at the end.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(at, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

// A carriage return is outside a-z, so a list saved with Windows line ends fails on the last word
// of a line.
bool PlainWord(const std::string& word) {
    if (word.size() < 3) return false;
    for (char c : word) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

// Empty when the line makes a good level: enough words, all spelled from the first.
std::string LineProblem(const std::string& line) {
    const std::vector<std::string> words = Split(line, ',');
    if (words.size() < 3) return "fewer than 3 words";
    // Letter counts of the first word, the stock that the other words draw from. The first word is
    // not validated yet, hence the range check before indexing; if it is bad, the loop below
    // reports it on its first pass.
    std::array<int, 26> wheel{};
    for (char c : words[0]) {
        if (c >= 'a' && c <= 'z') ++wheel[c - 'a'];
    }
    std::set<std::string> seen;
    for (const std::string& word : words) {
        // Has to come before the counting below, which indexes by c - 'a' without a range check.
        if (!PlainWord(word)) return "not a plain lower-case word: \"" + word + "\"";
        if (!seen.insert(word).second) return "repeated word: " + word;
        // Starts from zero for each word, because a letter may be used again in the next word but
        // not twice in one. With "tap" first, "pat" passes, while "tat" fails at its second t:
        // need 2, wheel 1.
        std::array<int, 26> need{};
        for (char c : word) {
            if (++need[c - 'a'] > wheel[c - 'a'])
                return "\"" + word + "\" is not spelled from the first word";
        }
    }
    return {};
}

// One shipped list per case. The name becomes part of the test name, so it may hold only letters,
// digits and underscores; minLines is a lower bound, and a list may grow without a change here.
struct WordListCase {
    const char* name;
    const char* path;
    size_t minLines;
};

class WordListFile : public testing::TestWithParam<WordListCase> {};

TEST_P(WordListFile, EveryLineIsAFairLevel) {
    const std::string text = ReadAll(AssetsDir() / GetParam().path);
    // Must stop the test here: back() on an empty string is undefined behaviour.
    ASSERT_FALSE(text.empty()) << GetParam().path;
    // A final line feed would be read as one more level without words.
    EXPECT_NE(text.back(), '\n');
    const std::vector<std::string> lines = Split(text, '\n');
    EXPECT_GE(lines.size(), GetParam().minLines);
    int failures = 0;
    // Stops after ten bad lines, so a list broken throughout does not flood the log.
    for (size_t n = 0; n < lines.size() && failures < 10; ++n) {
        const std::string problem = LineProblem(lines[n]);
        if (!problem.empty()) {
            ADD_FAILURE() << GetParam().path << " line " << n + 1 << ": " << problem;
            ++failures;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(English, WordListFile,
                         testing::Values(WordListCase{"Chapters", "Chapters/CHAPTERS_EN.txt", 23299},
                                         WordListCase{"Daily", "Events/DailyChallenge/en.txt", 440}),
                         [](const testing::TestParamInfo<WordListCase>& info) { return info.param.name; });

TEST(EnglishExtraWords, HoldEveryBoardWordAndOnlyPlainWords) {
    const std::vector<std::string> extra = Split(ReadAll(AssetsDir() / "ExtraWords/EN.txt"), '\n');
    std::unordered_set<std::string> dictionary;
    for (const std::string& word : extra) {
        // Stops at the first bad entry. A final line feed in the file also ends up here, as an
        // empty last word.
        ASSERT_TRUE(PlainWord(word)) << "\"" << word << "\"";
        dictionary.insert(word);
    }
    int missing = 0;
    for (const char* path : {"Chapters/CHAPTERS_EN.txt", "Events/DailyChallenge/en.txt"}) {
        for (const std::string& line : Split(ReadAll(AssetsDir() / path), '\n')) {
            for (const std::string& word : Split(line, ',')) {
                // The order of the conditions matters: the counter moves only for a word that is
                // not in the dictionary, and keeps counting after the tenth, when messages stop.
                // An unreadable level file yields one empty word, which counts as missing too.
                if (!dictionary.contains(word) && ++missing <= 10) ADD_FAILURE() << path << ": " << word;
            }
        }
    }
    EXPECT_EQ(missing, 0);
}

TEST(EnglishExtraWords, PayNothingForSwearingButKeepOrdinaryLookAlikes) {
    std::unordered_set<std::string> dictionary;
    for (const std::string& word : Split(ReadAll(AssetsDir() / "ExtraWords/EN.txt"), '\n'))
        dictionary.insert(word);
    for (const char* word :
         {"crap", "crappy", "piss", "pissed", "turd", "fart", "damn", "bitch", "bastard", "shit"})
        EXPECT_FALSE(dictionary.contains(word)) << word;
    // Guards the other direction: a list cleaned too broadly, or one that came back empty because
    // it could not be read, passes the loop above but fails here.
    for (const char* word : {"butter", "spicy", "scatter", "hoses", "naked", "hell", "word"})
        EXPECT_TRUE(dictionary.contains(word)) << word;
}

TEST(PackInfo, MatchesTheChapterFileAndNamesExistingAtlases) {
    // Parsing an empty text throws, and so does at() on a missing key, so a missing file or a
    // renamed field fails the test without a check of its own.
    const nlohmann::json pack = nlohmann::json::parse(ReadAll(AssetsDir() / "PackInfo.json"));
    const nlohmann::json& worlds = pack.at("PackBundleInfos");
    ASSERT_EQ(worlds.size(), 108u);
    size_t levels = 0;
    for (const nlohmann::json& world : worlds) {
        const std::string atlas = world.at("bundleName").get<std::string>();
        EXPECT_TRUE(fs::is_directory(AssetsDir() / "Images" / atlas)) << atlas;
        for (const nlohmann::json& chapter : world.at("categoryInfos"))
            levels += chapter.at("LevelCount").get<size_t>();
    }
    // The total is pinned as well as compared with the word list, so dropping the same number of
    // levels from both files does not go unnoticed. Adding levels means changing the pack file,
    // the list and this number together.
    EXPECT_EQ(levels, 23299u);
    EXPECT_EQ(Split(ReadAll(AssetsDir() / "Chapters/CHAPTERS_EN.txt"), '\n').size(), levels);
}

TEST(Images, EveryNamedPictureIsAPng) {
    std::vector<fs::path> pictures = {"Images/Landmarks/Locked.png", "Images/BGMain/0.png"};
    for (int atlas = 0; atlas < 7; ++atlas) {
        for (int sprite = 0; sprite < 5; ++sprite) {
            pictures.push_back("Images/bg_" + std::to_string(atlas) + "/" + std::to_string(sprite) + ".png");
        }
    }
    for (const fs::path& picture : pictures) {
        const std::string bytes = ReadAll(AssetsDir() / picture);
        // The length 8 is given so that exactly the signature's bytes are compared. A missing
        // picture reads as an empty string, for which substr(0, 8) is valid and the comparison
        // fails.
        EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << picture;
    }
}

}  // namespace
