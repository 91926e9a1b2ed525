/*
 * Checks the levels command of glyphor-tools by calling RunTool in process and reading back its
 * status and both streams. Each printed line holds a level number, an id and the level text,
 * separated by tabs, and the expected values come from running LevelWordLists over the same file.
 * The rest covers bad arguments, ranges past the ends, invalid lines, a failing output stream and
 * a byte-order mark.
 */
#include "app/tools/ToolCommands.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Md5.h"
#include "game/content/LevelWordLists.h"

namespace {

const std::string kSample = std::string(GLYPHOR_SOURCE_DIR) + "/assets/Samples/CHAPTERS_SAMPLE";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = Glyphor::Tools::RunTool(args, out, err);
    return {status, out.str(), err.str()};
}

// A final line feed adds no line, so "a\n" gives one entry and empty text gives none; empty lines
// in between are kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GlyphorTools, BadUsageAndUnreadableInputExitWithTwo) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    // Besides missing words, the rows hold a folder given as a file, a number with a trailing
    // letter, an empty number, one too large for 32 bits and one argument too many.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"nonsense"},
        {"levels"},
        {"levels", folder + "/glyphor-no-such-file"},
        {"levels", folder},
        {"levels", kSample, "one"},
        {"levels", kSample, "1", "2x"},
        {"levels", kSample, "1", ""},
        {"levels", kSample, "1", "99999999999"},
        {"levels", kSample, "1", "2", "3"},
    };
    for (const auto& args : cases) {
        const ToolRun run = Tool(args);
        // Calling back() on the empty first case would be undefined, so it gets a label of its
        // own.
        const std::string shown = args.empty() ? "(none)" : args.back();
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_NE(run.err, "") << shown;
    }
}

TEST(GlyphorTools, LevelsPrintsNumberIdAndTextPerLevel) {
    const ToolRun all = Tool({"levels", kSample});
    ASSERT_EQ(all.status, 0) << all.err;
    const std::vector<std::string> lines = Lines(all.out);
    ASSERT_EQ(lines.size(), 30u);  // the sample's 30 lines; its final line feed starts no level

    std::ifstream file(kSample, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    Glyphor::LevelWordLists parser;
    parser.levelsChapters = Glyphor::LevelWordLists::ParseFile(text.str());
    for (int n = 1; n <= 30; ++n) {
        const std::string level = parser.GetLevelFromFileIndex(n, Glyphor::FileGameMode::CHAPTER);
        // The text ends with the 32 digits of the id, a quote and a brace, which puts the id 34
        // characters from the end. The id is the MD5 of the text without its last 41 characters,
        // closed again with a brace. In a text of 200 characters the id starts at offset 166 and
        // the first 159 characters are hashed.
        const std::string id = level.substr(level.size() - 34, 32);
        EXPECT_EQ(id, engine::Md5Hex(level.substr(0, level.size() - 41) + "}")) << n;
        EXPECT_EQ(lines[static_cast<size_t>(n) - 1], std::to_string(n) + "\t" + id + "\t" + level);
    }

    // A range past either end prints empty ids and texts for the missing levels.
    const ToolRun range = Tool({"levels", kSample, "-1", "31"});
    ASSERT_EQ(range.status, 0) << range.err;
    const std::vector<std::string> ranged = Lines(range.out);
    // From -1 to 31 inclusive is 33 lines. Levels count from 1, so level n stands at index n + 1
    // here.
    ASSERT_EQ(ranged.size(), 33u);
    EXPECT_EQ(ranged[0], "-1\t\t");
    EXPECT_EQ(ranged[1], "0\t\t");
    EXPECT_EQ(ranged[2], lines[0]);
    EXPECT_EQ(ranged[32], "31\t\t");

    const ToolRun one = Tool({"levels", kSample, "30", "30"});
    EXPECT_EQ(one.out, lines[29] + "\n");
    // A range whose end lies before its start prints nothing.
    EXPECT_EQ(Tool({"levels", kSample, "5", "4"}).out, "");
}

// Lines outside the shape of a word-wheel level, or whose level text would not be JSON, get no
// level: they are reported and skipped at once (a 2,000-letter word or 40 words would otherwise
// be searched for a long time).
TEST(GlyphorTools, LevelsReportsAndSkipsInvalidLines) {
    std::string manyWords = "ab";
    for (int i = 1; i < 40; ++i) manyWords += ",ab";
    // Only the first and last rows are valid. A hex escape takes in every hex digit after it, so
    // the sixth row holds the single control character 0x1A between t and r.
    const std::vector<std::string> lines = {
        "tea,eat,ate", std::string(2000, 'a') + ",ab", manyWords, "ca\"t,act", "tab\\,bat", "rat,t\x01ar",
        "a,at", "stone,notes,tones"};
    const std::string path = (std::filesystem::temp_directory_path() / "glyphor-invalid-lines.txt").string();
    {
        // The enclosing block closes the stream, which flushes the lines to disk before the tool
        // opens the file.
        std::ofstream file(path, std::ios::binary);
        for (const std::string& line : lines) file << line << '\n';
    }
    const ToolRun run = Tool({"levels", path});
    std::filesystem::remove(path);
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), lines.size());
    for (size_t n = 1; n <= lines.size(); ++n) {
        const bool valid = n == 1 || n == lines.size();
        SCOPED_TRACE("line " + std::to_string(n));
        const std::string& printed = out[n - 1];
        if (valid) {
            // Number, two tabs and a 32-digit id take about 35 characters, so more than 40 means
            // that level text follows.
            EXPECT_GT(printed.size(), 40u);
        } else {
            EXPECT_EQ(printed, std::to_string(n) + "\t\t");
            EXPECT_NE(run.err.find("line " + std::to_string(n) + ": invalid content"), std::string::npos) << run.err;
        }
    }
    EXPECT_NE(run.err.find("6 invalid"), std::string::npos) << run.err;
}

// Writes that fail are reported and fail the run; nothing claims the levels were written.
TEST(GlyphorTools, LevelsWithAnUnwritableOutputExitsNonZero) {
    // A stream without a buffer starts in the bad state, so every write to it fails.
    std::ostream out(nullptr);
    std::ostringstream err;
    const int status = Glyphor::Tools::RunTool({"levels", kSample}, out, err);
    EXPECT_NE(status, 0);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("levels written"), std::string::npos) << err.str();
}

// An editor's byte-order mark changes no word and no id, as in the game, which drops it on reading.
TEST(GlyphorTools, LevelsOfAFileWithAByteOrderMarkAreTheGames) {
    std::ifstream file(kSample, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::filesystem::path marked =
        std::filesystem::temp_directory_path() / ("glyphor_bom_" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream is destroyed at the end of the statement, so the file is complete before
    // it is read.
    std::ofstream(marked, std::ios::binary) << "\xEF\xBB\xBF" << text.str();
    const ToolRun plain = Tool({"levels", kSample});
    const ToolRun withMark = Tool({"levels", marked.string()});
    std::filesystem::remove(marked);
    ASSERT_EQ(withMark.status, 0) << withMark.err;
    EXPECT_EQ(withMark.out, plain.out);
}

}  // namespace
