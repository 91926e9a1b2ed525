/*
 * Tests the two checks made on word-list files: how many lines a text has, and whether a level's
 * words are usable. InvalidReason gives a reason for a bad line and nothing for a good one.
 * Made-up lines mark the limits, then the shipped files must pass whole.
 */
#include "game/content/LevelContentCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/content/LevelWordLists.h"

namespace {

namespace Check = Glyphor::LevelContentCheck;

TEST(LevelContentCheck, AFinalLineFeedEndsTheLastLine) {
    const std::pair<std::string, size_t> cases[] = {
        {"", 0}, {"a", 1}, {"a\n", 1}, {"a\nb", 2}, {"a\n\n", 2}, {"\n", 1}, {"a\r\nb\r\n", 2}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(Check::CountLines(text), lines) << text;
}

TEST(LevelContentCheck, LinesOutsideTheShapeOrNotWritableAsJsonAreInvalid) {
    const std::vector<std::string> tenLong(10, "abcdefghijkl");
    struct Case {
        std::vector<std::string> words;
        bool valid;
    };
    // Ten words of twelve letters are the largest shape accepted; an eleventh word, a thirteenth
    // letter or a word of one letter fails. Quotes, backslashes and control characters, U+0085
    // among them, fail too.
    const Case cases[] = {
        {{}, true},  // a level without words: the generator's to refuse
        {{"ab"}, true},
        {tenLong, true},
        {{"ääni", "nää"}, true},  // letters, not bytes
        {std::vector<std::string>(11, "tea"), false},
        {{"abcdefghijklm", "ab"}, false},
        {{"a", "at"}, false},
        {{"ca\"t", "act"}, false},
        {{"tab\\", "bat"}, false},
        {{"t\tea", "eat"}, false},
        {{"te\u0085a", "eat"}, false},
    };
    for (const Case& c : cases) {
        const auto reason = Check::InvalidReason(c.words);
        EXPECT_EQ(!reason.has_value(), c.valid) << (c.words.empty() ? "" : c.words.front()) << " "
                                                << reason.value_or("");
    }
}

// The tools must accept every shipped line, or a shipped level would go unchecked.
TEST(LevelContentCheck, EveryShippedLineIsValid) {
    for (const char* relative : {"/assets/Chapters/CHAPTERS_EN.txt", "/assets/Events/DailyChallenge/en.txt"}) {
        std::ifstream file(std::string(GLYPHOR_SOURCE_DIR) + relative, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const auto levels = Glyphor::LevelWordLists::ParseFile(text.str());
        // A file that could not be opened reads as empty text; without this check the loop would
        // pass having tested almost nothing.
        ASSERT_GT(levels.size(), 400u) << relative;
        for (size_t n = 0; n < levels.size(); ++n) {
            const auto reason = Check::InvalidReason(levels[n]);
            ASSERT_FALSE(reason.has_value()) << relative << " line " << n + 1 << ": " << *reason;
        }
    }
}

}  // namespace
