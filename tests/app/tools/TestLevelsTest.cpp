#include "app/tools/ToolCommands.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kAssets = std::string(GLYPHOR_FIXTURES_DIR) + "/content/test-levels";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun TestLevels(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"test-levels"};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = Glyphor::Tools::RunTool(all, out, err);
    return {status, out.str(), err.str()};
}

// The last line: counts, then the mean and worst time per level and which level was the worst.
void ExpectSummary(const std::string& out, const std::string& counts) {
    // `counts` is spliced in as regular expression source, so callers escape the brackets they
    // mean literally.
    const std::regex summary(
        counts + R"(; mean [0-9]+\.[0-9]{3} ms, worst [0-9]+\.[0-9]{3} ms \((chapter|daily) [0-9]+\)\n$)");
    EXPECT_TRUE(std::regex_search(out, summary)) << out;
}

TEST(GlyphorToolsTestLevels, EveryLevelWithABoardPasses) {
    const ToolRun run = TestLevels({"en", "--assets", kAssets});
    EXPECT_EQ(run.status, 0) << run.err;
    // With no line feed in the output, find gives npos, npos + 1 wraps to 0 and the comparison
    // fails on an empty string.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "LANGUAGE en SUCCESS\n");
    ExpectSummary(run.out, R"(8 levels \(6 chapter, 2 daily\), 0 failed)");
    EXPECT_NE(run.err.find("] 100% 8/8"), std::string::npos) << run.err;
}

TEST(GlyphorToolsTestLevels, LevelsWithoutABoardAreListedAndFail) {
    // Chapter 2 has two words with no letter in common, chapter 3 no words; so has daily level 1.
    const ToolRun run = TestLevels({"--assets", kAssets, "de"});
    EXPECT_EQ(run.status, 1);
    // The failed levels are listed before the summary, chapters ahead of daily levels.
    EXPECT_EQ(run.out.substr(0, run.out.find("6 levels")),
              "FAILED LEVELS IN de\nchapter 2\nchapter 3\ndaily 1\n");
    ExpectSummary(run.out, R"(6 levels \(4 chapter, 2 daily\), 3 failed)");
    EXPECT_NE(run.err.find("Tovo.LEVEL de FAILED: 2"), std::string::npos) << run.err;
}

TEST(GlyphorToolsTestLevels, BadUsageOrMissingWordListsExitWithTwo) {
    // In turn: no arguments, no language, two languages, an option without its value, and a
    // language that has no word lists in the fixtures.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"--assets", kAssets}, {"en", "de"}, {"en", "--assets"}, {"fr", "--assets", kAssets}};
    for (const auto& args : cases) {
        const ToolRun run = TestLevels(args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
}

// Lines that cannot make a word-wheel level are reported as invalid and never searched; a
// final line feed ends the last line rather than adding an empty, failed level.
TEST(GlyphorToolsTestLevels, InvalidLinesAreReportedAndTheFinalLineFeedIsNoLevel) {
    const ToolRun run = TestLevels({"xx", "--assets", kAssets});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::pair<int, std::string>> invalid = {
        {2, "quote"}, {3, "11 words"}, {5, "abcdefghijklmn"}, {6, "backslash"}, {7, "control"}};
    std::string listed;
    for (const auto& [level, reason] : invalid) {
        const std::string head = "chapter " + std::to_string(level) + " invalid content: ";
        const size_t at = run.out.find(head);
        ASSERT_NE(at, std::string::npos) << run.out;
        EXPECT_NE(run.out.substr(at, run.out.find('\n', at) - at).find(reason), std::string::npos) << run.out;
    }
    EXPECT_EQ(run.out.find("chapter 8"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("daily 2"), std::string::npos) << run.out;
    ExpectSummary(run.out, R"(8 levels \(7 chapter, 1 daily\), 5 failed)");
}

// An output that cannot be written is a failure, whatever the levels gave.
TEST(GlyphorToolsTestLevels, AnUnwritableOutputExitsNonZero) {
    std::ostream out(nullptr);
    std::ostringstream err;
    const int status = Glyphor::Tools::RunTool({"test-levels", "en", "--assets", kAssets}, out, err);
    EXPECT_NE(status, 0);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
}

// Levels run on several threads give the same report, in file order, as on one.
TEST(GlyphorToolsTestLevels, JobsChangeNothingButTheTime) {
    const ToolRun one = TestLevels({"xx", "--assets", kAssets, "--jobs", "1"});
    const ToolRun three = TestLevels({"xx", "--assets", kAssets, "--jobs", "3"});
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(three.status, 1);
    const auto report = [](const std::string& out) { return out.substr(0, out.rfind("; mean")); };
    EXPECT_EQ(report(three.out), report(one.out));
    const ToolRun de = TestLevels({"de", "--assets", kAssets, "--jobs", "4"});
    EXPECT_EQ(de.out.substr(0, de.out.find("6 levels")), "FAILED LEVELS IN de\nchapter 2\nchapter 3\ndaily 1\n");
    for (const char* bad : {"0", "9", "x", ""}) {
        const ToolRun run = TestLevels({"en", "--assets", kAssets, "--jobs", bad});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
    }
}

}  // namespace
