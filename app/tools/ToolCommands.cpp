/*
 * Picks a command by the first argument and hands it the rest, with results going to out and
 * messages to err. One table of names, usage texts and functions drives both the lookup and the
 * help, so a new entry serves both. The levels command is written here: it reads a file, parses it
 * as chapter word lists and turns each requested line number into a row of number, id and level
 * text.
 */
#include "app/tools/ToolCommands.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string_view>

#include "app/tools/ContentTools.h"
#include "app/tools/TestLevels.h"
#include "engine/core/Resources.h"
#include "game/content/LevelContentCheck.h"
#include "game/content/LevelWordLists.h"

namespace Glyphor::Tools {

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 3;

using Args = std::span<const std::string>;

struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(Args args, std::ostream& out, std::ostream& err);
};

// Accepts a whole int and nothing around it: "-3" passes, while "", "12a", "+5" and values beyond
// int give nullopt.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The game's own reader, so that a file gives the tools the same words (and level ids) as the game.
std::optional<std::string> ReadFile(const std::string& path) {
    return engine::Resources::ReadTextFile(path);
}

int CountLines(std::string_view text) { return static_cast<int>(LevelContentCheck::CountLines(text)); }

// The id is the last value of a level text: ..."id":"<32 hex digits>"}
std::string_view LevelIdOf(std::string_view level) {
    constexpr std::string_view kKey = R"(,"id":")";
    constexpr size_t kIdLength = 32;
    constexpr size_t kTail = kKey.size() + kIdLength + 2;
    // The length test comes first because the subtraction would wrap for shorter text. In a text
    // of 500 characters the key is looked for at 459 and the id taken from 466 to 497, leaving the
    // closing quote and brace. The result points into level's characters, which must outlive it.
    if (level.size() < kTail || level.substr(level.size() - kTail, kKey.size()) != kKey) return {};
    return level.substr(level.size() - kIdLength - 2, kIdLength);
}

int RunLevels(Args args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.size() > 3) {
        err << "glyphor-tools levels: expected FILE [FIRST [LAST]]\n";
        return kUsageError;
    }
    const std::string& path = args[0];
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        err << "glyphor-tools levels: cannot read \"" << path << "\"\n";
        return kUsageError;
    }
    std::optional<int> first = 1;
    std::optional<int> last = CountLines(*text);
    if (args.size() >= 2) first = ParseNumber(args[1]);
    if (args.size() >= 3) last = ParseNumber(args[2]);
    if (!first || !last) {
        // last can fail only when a third argument was given, so args[2] exists whenever first is
        // good.
        err << "glyphor-tools levels: FIRST and LAST must be whole numbers, got \""
            << (first ? args[2] : args[1]) << "\"\n";
        return kUsageError;
    }

    LevelWordLists parser;
    // The file is stored as the chapter list whatever it holds, which is why CHAPTER is passed
    // below.
    parser.levelsChapters = LevelWordLists::ParseFile(*text);
    err << "glyphor-tools levels: " << CountLines(*text) << " lines in " << path << ", levels " << *first
        << " to " << *last << "\n";
    int64_t written = 0;
    int64_t empty = 0;
    int64_t invalid = 0;
    // A 64-bit counter can step past a LAST equal to the largest int. FIRST above LAST writes no
    // rows, and a failed write ends the loop.
    for (int64_t n = *first; n <= *last && out; ++n) {
        // Numbers outside the file skip the content check but still get a row.
        const bool inFile = n >= 1 && n <= static_cast<int64_t>(parser.levelsChapters.size());
        const std::optional<std::string> reason =
            inFile ? LevelContentCheck::InvalidReason(parser.levelsChapters[static_cast<size_t>(n) - 1])
                   : std::nullopt;
        if (reason) {
            err << "glyphor-tools levels: line " << n << ": invalid content: " << *reason << "\n";
            ++invalid;
        }
        const std::string level =
            reason ? std::string() : parser.GetLevelFromFileIndex(static_cast<int>(n), FileGameMode::CHAPTER);
        out << n << '\t' << LevelIdOf(level) << '\t' << level << '\n';
        ++written;
        // Invalid lines count here as well: two of them plus one valid line without a text give 3
        // empty and 2 invalid.
        empty += level.empty();
    }
    out.flush();
    if (!out) {
        err << "glyphor-tools levels: cannot write the output\n";
        return kWriteError;
    }
    err << "glyphor-tools levels: " << written << " levels written, " << empty << " without a level text, "
        << invalid << " invalid\n";
    // Valid lines without a level text leave the status at 0.
    return invalid == 0 ? 0 : 1;
}

constexpr Command kCommands[] = {
    {"levels", "levels FILE [FIRST [LAST]]   each level's number, id and JSON text, one per line", RunLevels},
    {"test-levels",
     "test-levels LANG [--assets DIR] [--jobs N]   which chapter and daily levels of a language get no board",
     RunTestLevels},
    {"pack-info", "pack-info (--levels N | --countries LIST|all) [--clipboard]   the world's pack JSON",
     RunPackInfo},
    {"fix-chapters",
     "fix-chapters [--min-words N] [--levels N] --out DIR FILE...   trimmed chapter word lists",
     RunFixChapters},
    {"extra-words", "extra-words filter|charset|fonts|distinct ...   extra-word lists and character sets",
     RunExtraWords},
    {"convert",
     "convert json-to-lines|sheet-to-lines|lines-to-extra|atlas-encode|atlas-decode|atlas-check ...   "
     "content converters",
     RunConvert},
};

void PrintUsage(std::ostream& err) {
    err << "usage: glyphor-tools COMMAND [ARGS]   (glyphor-tools COMMAND --help describes one)\n";
    for (const Command& command : kCommands) err << "  " << command.usage << "\n";
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintUsage(err);
        return kUsageError;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintUsage(out);
        return 0;
    }
    for (const Command& command : kCommands) {
        // The span views the caller's vector without copying it; args is not empty here, so
        // dropping the name is valid and may leave no arguments.
        if (args[0] == command.name) return command.run(Args(args).subspan(1), out, err);
    }
    err << "glyphor-tools: unknown command \"" << args[0] << "\"\n";
    PrintUsage(err);
    return kUsageError;
}

}  // namespace Glyphor::Tools
