/*
 * Runs the content commands of glyphor-tools in process, through RunTool with string streams for
 * both outputs, and checks exit status and text. The tests pin a status scale: 0 for success, 1
 * for a check that finds a mismatch, 2 for bad usage or unreadable input, 3 for output that cannot
 * be written. Results go to the out stream and messages to err. Inputs are the shipped assets or
 * small files written into a temporary folder, which the test removes at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/tools/ToolCommands.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using test_support::MakeTempFolder;
using test_support::ReadWholeFile;
using test_support::WriteWholeFile;

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// The argument list starts at the command name, with no program name before it.
CommandRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = Glyphor::Tools::RunTool(args, out, err);
    return {status, out.str(), err.str()};
}

const std::string kChapters = std::string(GLYPHOR_SOURCE_DIR) + "/assets/Chapters/CHAPTERS_EN.txt";
const std::string kExtra = std::string(GLYPHOR_SOURCE_DIR) + "/assets/ExtraWords/EN.txt";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(ContentToolCommands, HelpIsZeroBadUsageIsTwo) {
    for (const char* command : {"pack-info", "fix-chapters", "extra-words", "convert"}) {
        const CommandRun help = Tool({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find("usage: glyphor-tools"), std::string::npos) << command;
    }
    EXPECT_EQ(Tool({"--help"}).status, 0);
    // Each row spoils one call: a missing or negative value, two selections at once, an unknown
    // option, a missing argument or an input that does not exist. Rows must not be empty, because
    // the messages below read args[0] and args.back().
    const std::vector<std::vector<std::string>> bad = {
        {"pack-info"},
        {"pack-info", "--levels", "10", "--countries", "all"},
        {"pack-info", "--levels", "-3"},
        {"pack-info", "--levels"},
        {"pack-info", "--colour", "red"},
        {"fix-chapters", kChapters},
        {"fix-chapters", "--out", "/tmp", "/no/such/file"},
        {"extra-words", "shuffle", kChapters},
        {"extra-words", "fonts", kChapters},
        {"extra-words", "fonts", "--default", "/no/such/font.ttf", kChapters},
        {"extra-words", "filter", kChapters},
        {"convert", "atlas-decode", kChapters},
        {"convert", "json-to-lines", "/no/such/folder"},
    };
    for (const auto& args : bad) {
        const CommandRun run = Tool(args);
        EXPECT_EQ(run.status, 2) << args[0] << " " << args.back();
        EXPECT_NE(run.err, "") << args[0] << " " << args.back();
    }
}

TEST(ContentToolCommands, AnUnwritableOutputIsThree) {
    // The kernel lets no user create files under /proc, not even root, so these writes fail on
    // whatever account runs the tests.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"convert", "atlas-encode", kChapters, "--out", "/proc/glyphor-cannot-write"},
          std::vector<std::string>{"fix-chapters", "--out", "/proc/glyphor-cannot-write", kChapters}}) {
        const CommandRun run = Tool(args);
        EXPECT_EQ(run.status, 3) << args[0];
        EXPECT_NE(run.err.find("cannot write the output"), std::string::npos) << args[0];
    }
}

TEST(ContentToolCommands, PackInfoPrintsTheWorldsJson) {
    const CommandRun run = Tool({"pack-info", "--countries", "egypt,france"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the start is compared, which fixes the key order and the first bundle but leaves the
    // later bundles free to change.
    EXPECT_TRUE(run.out.starts_with(R"({"PackBundleInfos":[{"bundleName":"bg_0","color":{"r":0.2,)")) << run.out;
    EXPECT_NE(run.err.find("COMPLETED PACK INFO JSON: TOTAL LEVELS: 99"), std::string::npos) << run.err;
}

TEST(ContentToolCommands, AtlasEncodeDecodeAndCheckOverTheEnglishChapters) {
    const auto folder = MakeTempFolder("glyphor-atlas");
    // The coded file keeps the name of its source and the atlas adds _UNIQUE, so the output folder
    // must differ from the source's folder.
    ASSERT_EQ(Tool({"convert", "atlas-encode", kChapters, "--out", folder.string()}).status, 0);
    const std::string coded = (folder / "CHAPTERS_EN.txt").string();
    const std::string atlas = (folder / "CHAPTERS_EN_UNIQUE.txt").string();
    EXPECT_EQ(Tool({"convert", "atlas-check", kChapters, coded, atlas}).status, 0);
    ASSERT_EQ(Tool({"convert", "atlas-decode", coded, atlas, "--out", folder.string()}).status, 0);
    // Decoding gives back the source text followed by one extra line feed.
    EXPECT_EQ(ReadWholeFile(folder / "CHAPTERS_EN_DECODED.txt"), ReadWholeFile(kChapters) + "\n");

    // One line against the many of the English chapters: the files are readable, so the result is
    // status 1 and not 2.
    WriteWholeFile(folder / "short.txt", "B,C\n");
    const CommandRun mismatch = Tool({"convert", "atlas-check", kChapters, (folder / "short.txt").string(), atlas});
    EXPECT_EQ(mismatch.status, 1);
    EXPECT_NE(mismatch.err.find("Tovo. CHAPTER COUNT DONT MATCH: CHAPTERS_EN"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(ContentToolCommands, FontsSortCharactersTheDefaultFontCannotDraw) {
    if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << "no DejaVu font";
    const auto folder = MakeTempFolder("glyphor-fonts");
    WriteWholeFile(folder / "words.txt", "straße\nжук\n\u3042\u3044\n");
    // The fallback is the default font again, so it can add nothing. Its heading, named by the
    // text before the equals sign, is still printed with no characters under it, and both kana
    // fall through to NoFontFound, one per line.
    const CommandRun run = Tool({"extra-words", "fonts", "--default", kDejaVu, "--fallback", "same=" + kDejaVu,
                          (folder / "words.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // DejaVu draws Latin and Cyrillic but no kana.
    EXPECT_EQ(run.out, "# uniqueCharactersFont_same.txt\n# uniqueCharactersFont_NoFontFound.txt\n\u3042\n\u3044\n");
    std::filesystem::remove_all(folder);
}

TEST(ContentToolCommands, ExtraWordsAndFixChaptersOnTheShippedFiles) {
    const auto folder = MakeTempFolder("glyphor-extra");
    const CommandRun distinct = Tool({"extra-words", "distinct", "--lang", "en", kExtra});
    ASSERT_EQ(distinct.status, 0) << distinct.err;
    // A lower bound, so that words added to the shipped list do not break the test.
    EXPECT_GT(std::count(distinct.out.begin(), distinct.out.end(), '\n'), 20000);

    ASSERT_EQ(Tool({"fix-chapters", "--levels", "440", "--out", folder.string(), kChapters}).status, 0);
    const std::string fixed = ReadWholeFile(folder / "CHAPTERS_EN.txt");
    // Line feeds separate the levels and none follows the last, so 440 levels give 439.
    EXPECT_EQ(std::count(fixed.begin(), fixed.end(), '\n'), 439);
    std::filesystem::remove_all(folder);
}

}  // namespace
