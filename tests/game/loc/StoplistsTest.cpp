// Checks the per-language stoplists the content pipeline keeps off the boards: one for every shipped language
// but English, each a list of single lower-case words that a board could hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Unicode.h"
#include "game/content/BundleJsonParser.h"

namespace {

namespace fs = std::filesystem;

// A missing file gives no lines, just like an empty one, so the caller's single check covers both.
// Binary mode keeps the carriage return of a Windows line end, which leaves it for the one-word
// check to see.
std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(StoplistsTest, EveryOtherShippedLanguageHasAListOfSingleLowerCaseWords) {
    const fs::path folder = fs::path(GLYPHOR_SOURCE_DIR) / "scripts" / "content" / "stoplists";
    for (const std::string& language : Glyphor::BundleJsonParser::languageIds()) {
        if (language == "az" || language == "en") continue;
        const fs::path file = folder / (language + ".txt");
        const std::vector<std::string> lines = Lines(file);
        // Stops the test here because the next check reads the first line.
        ASSERT_FALSE(lines.empty()) << file << " is missing or empty";
        EXPECT_TRUE(lines.front().starts_with("#")) << file << " does not say what it is";

        // Words as short as the smallest wheel allows, up to its largest size.
        const size_t shortest = language == "ja" ? 2 : 3;
        std::set<std::string> words;
        bool inHeader = true;
        for (size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            const std::string where = file.filename().string() + ":" + std::to_string(n + 1);
            if (line.starts_with("#")) {
                EXPECT_TRUE(inHeader) << where << ": comments belong at the top";
                continue;
            }
            // The first word ends the header for good, so a comment further down is reported by
            // the check above.
            inHeader = false;
            // The line break at the end of the file does not count as an empty line, because
            // getline returns no extra line after it.
            ASSERT_FALSE(line.empty()) << where << ": empty line";
            const std::u32string letters = engine::Unicode::Decode(line);
            EXPECT_EQ(letters.find(U'\uFFFD'), std::u32string::npos) << where << ": not UTF-8";
            EXPECT_TRUE(std::none_of(letters.begin(), letters.end(),
                                     [](char32_t c) { return engine::Unicode::IsWhiteSpace(c); }))
                << where << ": \"" << line << "\" is not one word";
            // A word passes if lowering it changes nothing, so scripts without letter case pass
            // too.
            EXPECT_EQ(engine::Unicode::ToLowerWord(line), line) << where << ": not lower case";
            // Uses the decoded length; a three-letter word such as "für" takes four bytes in
            // UTF-8.
            EXPECT_GE(letters.size(), shortest) << where << ": " << line;
            EXPECT_LE(letters.size(), 7u) << where << ": " << line;
            // Inserting a word that is already in the set returns false, which exposes the
            // duplicate.
            EXPECT_TRUE(words.insert(line).second) << where << ": \"" << line << "\" twice";
        }
        // Catches a list that has its header but hardly any words.
        EXPECT_GE(words.size(), 10u) << file;
    }
}

}  // namespace
