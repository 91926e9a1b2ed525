/*
 * Implements the content commands of glyphor-tools: generating pack JSON, trimming chapter lists,
 * analysing words and characters, and converting level files. Each command parses its options,
 * hands its input to a game tool component, and returns an exit code. Data goes to stdout or an
 * output folder, while progress and errors go to stderr, so that output can be piped. The word and
 * conversion commands collect their results in memory and write them at the end through Emit;
 * fix-chapters leaves the writing to its component.
 */
#include "app/tools/ContentTools.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/NumberText.h"
#include "engine/data/Unicode.h"
#include "game/content/BundleJsonParser.h"
#include "game/tools/CSVFixingTools.h"
#include "game/tools/ExtraWordsTranlateTools.h"
#include "game/tools/LevelJSONtoCSVComponent.h"
#include "game/tools/ToolText.h"
#include "scenes/common/PlayScreenStyle.h"

namespace Glyphor::Tools {

namespace {

namespace fs = std::filesystem;
using Args = std::span<const std::string>;

// Returned when the input was usable but the outcome was not: an atlas check that fails, an atlas
// that could not be encoded cleanly, or a clipboard copy that did not work.
constexpr int kFailedCheck = 1;
// Also covers input files and fonts that cannot be read, not just wrong arguments.
constexpr int kUsageError = 2;
constexpr int kWriteError = 3;

// The options every content command shares, and the plain arguments left over.
struct Options {
    // Keys keep their leading dashes, and each holds every value given, in order. The transparent
    // comparator lets find take a string_view without building a string.
    std::map<std::string, std::vector<std::string>, std::less<>> values;
    std::vector<std::string> plain;
    bool help = false;

    // The last occurrence wins: "--out a --out b" gives "b". Nothing means that the option was not
    // given.
    std::optional<std::string> Get(std::string_view name) const {
        const auto it = values.find(name);
        if (it == values.end() || it->second.empty()) return std::nullopt;
        return it->second.back();
    }
    // Used where repeating an option adds to it, as with --fallback; an absent option gives an
    // empty list.
    std::vector<std::string> All(std::string_view name) const {
        const auto it = values.find(name);
        return it == values.end() ? std::vector<std::string>{} : it->second;
    }
};

// Options with a value are named in `withValue`; flags in `flags`. Nothing when the arguments are off.
std::optional<Options> ParseOptions(Args args, std::initializer_list<std::string_view> withValue,
                                    std::initializer_list<std::string_view> flags, std::ostream& err,
                                    std::string_view command) {
    // Mistakes are reported here, and callers mostly add their help text and return kUsageError.
    // Help does not stop the loop, so an unknown option after --help still fails.
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        // Anything without two dashes counts as a plain argument, so "-x" is passed on as a path
        // or subcommand.
        if (!arg.starts_with("--")) {
            options.plain.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        // Only the first equals sign splits, so "--fallback=Arabic=a.ttf" gives the name
        // "--fallback" and the value "Arabic=a.ttf".
        if (const size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const bool takesValue = std::find(withValue.begin(), withValue.end(), name) != withValue.end();
        const bool isFlag = std::find(flags.begin(), flags.end(), name) != flags.end();
        if (!takesValue && !isFlag) {
            err << "glyphor-tools " << command << ": unknown option \"" << name << "\"\n";
            return std::nullopt;
        }
        if (takesValue && !value) {
            if (i + 1 >= args.size()) {
                err << "glyphor-tools " << command << ": " << name << " needs a value\n";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: "--out --daily" makes "--daily"
            // the folder name.
            value = args[++i];
        }
        if (takesValue && value->empty()) {
            err << "glyphor-tools " << command << ": " << name << " needs a value\n";
            return std::nullopt;
        }
        // Flags have no value of their own; the "1" makes Get return something, which is how
        // callers test for them.
        options.values[name].push_back(isFlag ? "1" : *value);
    }
    return options;
}

// Three outcomes: the fallback when the option is absent, the number when it parses, and nothing
// when the text is no number or is negative. Zero passes.
std::optional<int> PositiveNumber(const std::optional<std::string>& text, int fallback) {
    if (!text) return fallback;
    int value = 0;
    if (!engine::NumberText::TryParse(*text, value) || value < 0) return std::nullopt;
    return value;
}

// Log lines of the operations go to err, one per line.
class LogToErr {
public:
    // The hook keeps a reference to err, so the stream must outlive this object.
    explicit LogToErr(std::ostream& err) {
        engine::Log::SetHook([&err](engine::LogLevel level, std::string_view text) {
            const char* tag = level == engine::LogLevel::Error ? "error" : level == engine::LogLevel::Warning ? "warning" : "info";
            err << '[' << tag << "] " << text << '\n';
        });
    }
    // Clears the hook, since after this point the captured stream may no longer exist.
    ~LogToErr() { engine::Log::SetHook({}); }
    // A copy would clear the hook when destroyed, while the first object still needed it.
    LogToErr(const LogToErr&) = delete;
    LogToErr& operator=(const LogToErr&) = delete;
};

// An input file in memory. The name is taken from the path without its folder, and the tools
// receive it along with the text.
struct NamedFile {
    std::string name;
    std::string text;
};

// Reads every file; the first one that cannot be read is reported and nothing is returned.
std::optional<std::vector<NamedFile>> ReadFiles(const std::vector<std::string>& paths, std::ostream& err,
                                                std::string_view command) {
    // All or nothing, so a command never works on part of its input. An empty path list is no
    // failure and gives an empty vector, which callers must check for themselves.
    std::vector<NamedFile> files;
    for (const std::string& path : paths) {
        std::optional<std::string> text = ToolText::ReadFile(path);
        if (!text) {
            err << "glyphor-tools " << command << ": cannot read \"" << path << "\"\n";
            return std::nullopt;
        }
        files.push_back({ToolText::StemOf(path), std::move(*text)});
    }
    return files;
}

// One result list: to <out>/<name><ext>, or to stdout (under a "# name" heading when there are several).
struct Result {
    std::string name;
    // Includes the dot, as it is appended directly to the name.
    std::string extension;
    std::vector<std::string> lines;
};

// Returns 0 or kWriteError. With a folder, writing stops at the first failure, and files written
// before it stay in place.
int Emit(const std::vector<Result>& results, const std::optional<std::string>& outFolder, std::ostream& out,
         std::ostream& err, std::string_view command) {
    if (outFolder) {
        // The error code keeps create_directories from throwing. Its value is not read, so a
        // folder that could not be made shows up as a failed write below.
        std::error_code error;
        fs::create_directories(*outFolder, error);
        for (const Result& result : results) {
            const fs::path path = fs::path(*outFolder) / (result.name + result.extension);
            if (!engine::AtomicFile::Write(path, ToolText::JoinLines(result.lines))) {
                err << "glyphor-tools " << command << ": cannot write the output \"" << path.string() << "\"\n";
                return kWriteError;
            }
            err << "glyphor-tools " << command << ": " << result.lines.size() << " lines in " << path.string() << "\n";
        }
        return 0;
    }
    for (const Result& result : results) {
        // A single result goes out without a heading, so it can be redirected straight into a
        // file.
        if (results.size() > 1) out << "# " << result.name << result.extension << "\n";
        out << ToolText::JoinLines(result.lines);
    }
    // Flushing first pushes out buffered text, so that a full disk or closed pipe shows in the
    // stream state tested next.
    out.flush();
    if (!out) {
        err << "glyphor-tools " << command << ": cannot write the output\n";
        return kWriteError;
    }
    return 0;
}

// --- pack-info ----------------------------------------------------------------------------------

constexpr std::string_view kPackInfoHelp =
    "usage: glyphor-tools pack-info (--levels N | --countries LIST|all) [--clipboard]\n"
    "  The pack JSON of the world: --levels N spreads a budget of N levels (23380 in the game's own\n"
    "  pack) over the worlds; --countries gives one world per country id of the comma list (\"all\": the\n"
    "  106 ids in their order). The JSON goes to stdout, and to the clipboard with --clipboard when a\n"
    "  display is there; the bookkeeping to stderr.\n";

// Starts SDL's video part just for the copy and shuts it down again, because the clipboard belongs
// to it. Returns false after reporting the reason, for instance on a machine without a display.
bool CopyToClipboard(const std::string& text, std::ostream& err) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        err << "glyphor-tools pack-info: no display for the clipboard (" << SDL_GetError() << ")\n";
        return false;
    }
    const bool ok = SDL_SetClipboardText(text.c_str()) == 0;
    // The error text is read before the subsystem is shut down, while it still describes this
    // call.
    if (!ok) err << "glyphor-tools pack-info: the clipboard refused the text (" << SDL_GetError() << ")\n";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

}  // namespace

// Builds the pack JSON through a BundleJsonParser component on a temporary game object, from
// either a level budget or a list of countries.
int RunPackInfo(Args args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = ParseOptions(args, {"--levels", "--countries"}, {"--clipboard"}, err, "pack-info");
    if (options && options->help) {
        out << kPackInfoHelp;
        return 0;
    }
    const bool byLevels = options && options->Get("--levels");
    const bool byCountries = options && options->Get("--countries");
    // Comparing the two flags for equality rejects both cases at once: neither source given, and
    // both given.
    if (!options || byLevels == byCountries || !options->plain.empty()) {
        err << kPackInfoHelp;
        return kUsageError;
    }
    engine::Engine engine;
    // Declared after the engine and so destroyed before it; the log hook is gone by the time the
    // engine is torn down.
    LogToErr logs(err);
    engine::GameObject* holder = engine::GameObject::Create("PackInfoTools");
    BundleJsonParser* world = holder->AddComponent<BundleJsonParser>();
    // Uses the play screen's default chapter colours, so the colours are defined in one place for
    // the screen and this tool.
    world->ChapterColors = scenes::PlayScreenStyle{}.chapterColors;
    std::optional<std::string> json;
    if (byLevels) {
        // The fallback of 0 is never used, as this branch runs only when --levels was given. An
        // empty result therefore means bad text.
        const std::optional<int> levels = PositiveNumber(options->Get("--levels"), 0);
        if (!levels) {
            err << "glyphor-tools pack-info: --levels takes a whole number of levels\n";
            return kUsageError;
        }
        json = world->GeneratePackInfoBase(*levels);
    } else {
        const std::string list = *options->Get("--countries");
        // "all" leaves the ids that the component starts with; any other list replaces them
        // completely.
        if (list != "all") {
            world->countryIds.clear();
            // Empty tokens, such as a doubled comma can leave, are skipped. If nothing remains,
            // the command stops instead of generating a pack without countries.
            for (std::string& id : ToolText::Tokens(list))
                if (!id.empty()) world->countryIds.push_back(std::move(id));
            if (world->countryIds.empty()) {
                err << "glyphor-tools pack-info: --countries holds no country id\n";
                return kUsageError;
            }
        }
        json = world->GenerateCountriesPackInfoJSON();
    }
    // The generator may return no JSON; nothing is then printed, and the input is treated as
    // unusable.
    if (!json) return kUsageError;
    out << *json << "\n";
    out.flush();
    if (!out) {
        err << "glyphor-tools pack-info: cannot write the output\n";
        return kWriteError;
    }
    // The JSON has already reached stdout by now, so a failed copy changes the exit code to 1 but
    // loses no output.
    if (options->Get("--clipboard") && !CopyToClipboard(*json, err)) return kFailedCheck;
    return 0;
}

namespace {

constexpr std::string_view kFixChaptersHelp =
    "usage: glyphor-tools fix-chapters [--min-words N] [--levels N] --out DIR FILE...\n"
    "  Drops the levels of N words or fewer (default 2) from each chapter word list, cuts it to at most\n"
    "  --levels levels (default 440), shortest first and from the end, and writes DIR/<name>.txt.\n";

}  // namespace

// Here out receives only the help text; the lists are written to the --out folder by FixFiles,
// which is why that option is required.
int RunFixChapters(Args args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = ParseOptions(args, {"--min-words", "--levels", "--out"}, {}, err, "fix-chapters");
    if (options && options->help) {
        out << kFixChaptersHelp;
        return 0;
    }
    if (!options || options->plain.empty() || !options->Get("--out")) {
        err << kFixChaptersHelp;
        return kUsageError;
    }
    // The limit is exclusive, as the field it fills says: with the default of 2, a level of two
    // words is dropped and one of three is kept.
    const std::optional<int> minWords = PositiveNumber(options->Get("--min-words"), 2);
    const std::optional<int> levels = PositiveNumber(options->Get("--levels"), 440);
    if (!minWords || !levels) {
        err << "glyphor-tools fix-chapters: --min-words and --levels take whole numbers\n";
        return kUsageError;
    }
    // All inputs are loaded before FixFiles runs, so an unreadable file stops the command before
    // anything is written.
    const std::optional<std::vector<NamedFile>> files = ReadFiles(options->plain, err, "fix-chapters");
    if (!files) return kUsageError;
    LogToErr logs(err);
    CSVFixingTools fixer;
    fixer.minWordsExclusive = *minWords;
    fixer.targetLevels = *levels;
    fixer.outputFolder = *options->Get("--out");
    for (const NamedFile& file : *files) fixer.FilesToFix.push_back({file.name, file.text});
    if (!fixer.FixFiles()) {
        err << "glyphor-tools fix-chapters: cannot write the output\n";
        return kWriteError;
    }
    return 0;
}

namespace {

constexpr std::string_view kExtraWordsHelp =
    "usage: glyphor-tools extra-words SUBCOMMAND [--out DIR] [--collation LANG] ...\n"
    "  filter CHARS WORDS...        the words made only of the characters of CHARS (accents folded,\n"
    "                               longer than two): <words>_VALID and <words>_DISCARDED\n"
    "  charset [--lang XX] FILE...  the distinct folded characters of the files: uniqueCharacters_XX;\n"
    "                               with --chunks, over all files with digits, currency and punctuation,\n"
    "                               in chunks of 178: uniqueCharacters_N and uniqueCharacters_total\n"
    "  fonts --default FONT [--fallback NAME=FONT]... FILE...\n"
    "                               the characters the default font cannot draw, by fallback font that\n"
    "                               can: uniqueCharactersFont_NAME, and uniqueCharactersFont_NoFontFound\n"
    "  distinct [--lang XX] FILE... the distinct words of three or more letters: uniqueWords_XX\n"
    "  Lists go to stdout, or to DIR/<name>.txt with --out. Sorting uses ICU's root collation, or the\n"
    "  language's with --collation.\n";

// A font file opened through SDL_ttf, answering whether it has a glyph for a code point.
class TtfCoverage {
public:
    // A constructor cannot return failure, so a library or font that does not start leaves font_
    // null, and callers ask Open afterwards. The size of 16 has no bearing on the answers, as a
    // font's glyph coverage is the same at every size.
    explicit TtfCoverage(const std::string& path) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
        font_ = TTF_OpenFont(path.c_str(), 16);
    }
    ~TtfCoverage() {
        if (font_) TTF_CloseFont(font_);
    }
    // Two copies would close the same font twice.
    TtfCoverage(const TtfCoverage&) = delete;
    TtfCoverage& operator=(const TtfCoverage&) = delete;
    bool Open() const { return font_ != nullptr; }
    // Answers false for every character if the font did not open.
    bool Has(char32_t c) const { return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c)) != 0; }

private:
    TTF_Font* font_ = nullptr;
};

}  // namespace

// Reads all files, lets the subcommand fill the matching input list of the tools object and run
// it, then emits what the tool collected in written.
int RunExtraWords(Args args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options =
        ParseOptions(args, {"--out", "--collation", "--lang", "--default", "--fallback"}, {"--chunks"}, err, "extra-words");
    if (options && options->help) {
        out << kExtraWordsHelp;
        return 0;
    }
    if (!options || options->plain.empty()) {
        err << kExtraWordsHelp;
        return kUsageError;
    }
    // The first plain argument is the subcommand and the rest are paths. The files are read before
    // the subcommand is looked at, so an unreadable path is reported ahead of a misspelt
    // subcommand.
    const std::string sub = options->plain[0];
    const std::vector<std::string> paths(options->plain.begin() + 1, options->plain.end());
    const std::optional<std::vector<NamedFile>> files = ReadFiles(paths, err, "extra-words");
    if (!files) return kUsageError;
    // Reached when a subcommand was given without any file.
    if (files->empty()) {
        err << kExtraWordsHelp;
        return kUsageError;
    }
    LogToErr logs(err);
    ExtraWordsTranlateTools tools;
    tools.collation = options->Get("--collation").value_or("");
    const std::string lang = options->Get("--lang").value_or("all");
    // Copies the loaded files, from the given index on, into one list labelled with the language,
    // or with "all" when --lang is absent.
    const auto asList = [&](size_t from) {
        ExtraWordsTranlateTools::TextAssetFileList list{lang, {}};
        for (size_t i = from; i < files->size(); ++i) list.files.push_back({(*files)[i].name, (*files)[i].text});
        return list;
    };
    // Owns the fonts outside the branch that opens them, because the tools object keeps callbacks
    // holding raw pointers to them. Storing unique_ptr keeps those addresses fixed when the vector
    // grows.
    std::vector<std::unique_ptr<TtfCoverage>> fonts;
    if (sub == "filter") {
        if (files->size() < 2) {
            err << "glyphor-tools extra-words filter: expected CHARS WORDS...\n";
            return kUsageError;
        }
        // The first file holds the allowed characters and is paired with each of the others: CHARS
        // A B gives the pairs (CHARS, A) and (CHARS, B).
        for (size_t i = 1; i < files->size(); ++i)
            tools.filterFileList.push_back({{(*files)[0].name, (*files)[0].text}, {(*files)[i].name, (*files)[i].text}});
        tools.FilterFiles();
    } else if (sub == "charset") {
        tools.filesCombine.push_back(asList(0));
        if (options->Get("--chunks"))
            tools.CombineFiles();
        else
            tools.GetUniqueCharacters();
    } else if (sub == "fonts") {
        const std::optional<std::string> defaultFont = options->Get("--default");
        if (!defaultFont) {
            err << "glyphor-tools extra-words fonts: --default FONT is needed\n";
            return kUsageError;
        }
        // Adds the font to the owning vector even when it failed to open, then returns null after
        // reporting it, so callers only have to stop.
        const auto open = [&](const std::string& path) -> TtfCoverage* {
            fonts.push_back(std::make_unique<TtfCoverage>(path));
            if (fonts.back()->Open()) return fonts.back().get();
            err << "glyphor-tools extra-words fonts: cannot open the font \"" << path << "\"\n";
            return nullptr;
        };
        TtfCoverage* main = open(*defaultFont);
        if (!main) return kUsageError;
        // The tool sees a font just as a yes-or-no function per character, which keeps SDL_ttf out
        // of it.
        tools.defaultFont = [main](char32_t c) { return main->Has(c); };
        for (const std::string& fallback : options->All("--fallback")) {
            // Splits at the first equals sign, so the font path may contain more of them:
            // "Arabic=a=b.ttf" names "Arabic" and opens "a=b.ttf". A missing name is refused.
            const size_t eq = fallback.find('=');
            if (eq == std::string::npos || eq == 0) {
                err << "glyphor-tools extra-words fonts: --fallback takes NAME=FONT, got \"" << fallback << "\"\n";
                return kUsageError;
            }
            TtfCoverage* font = open(fallback.substr(eq + 1));
            if (!font) return kUsageError;
            // Fallback fonts are added in command line order. Each callback captures its own
            // pointer by value, as the loop variable ends with the iteration.
            tools.fontsToUse.push_back({fallback.substr(0, eq), [font](char32_t c) { return font->Has(c); }});
        }
        tools.filesCombine.push_back(asList(0));
        tools.CombineFilesByFont();
    } else if (sub == "distinct") {
        tools.files.push_back(asList(0));
        tools.ParseAllFiles();
    } else {
        err << "glyphor-tools extra-words: unknown subcommand \"" << sub << "\"\n" << kExtraWordsHelp;
        return kUsageError;
    }
    std::vector<Result> results;
    // Moves the lists out, leaving the entries of written hollow; the tools object is asked only
    // for its collation after this.
    for (ExtraWordsTranlateTools::Output& output : tools.written)
        results.push_back({std::move(output.name), ".txt", std::move(output.words)});
    err << "glyphor-tools extra-words: sorted by the " << ToolText::CollationName(tools.collation) << " collation\n";
    return Emit(results, options->Get("--out"), out, err, "extra-words");
}

namespace {

constexpr std::string_view kConvertHelp =
    "usage: glyphor-tools convert SUBCOMMAND [--out DIR] [--collation LANG] ...\n"
    "  json-to-lines FOLDER          each sub-folder of level JSON files (1.json, 2.json, ...) becomes\n"
    "                                <sub-folder>.csv, one word-list line per level (FOLDER itself when\n"
    "                                it holds the level files)\n"
    "  sheet-to-lines FILE...        spreadsheet exports (a header row, then the level column and its\n"
    "                                words) to word-list lines\n"
    "  lines-to-extra CHAPTER EXTRA [--daily DAILY]\n"
    "                                the extra-word list: the chapter's words by use, then the daily's\n"
    "                                by use and the extra words alphabetically, each once\n"
    "  atlas-encode CHAPTER...       <chapter>_UNIQUE (the atlas: words by use) and <chapter> with each\n"
    "                                word replaced by the base-32 code of its place in the atlas\n"
    "  atlas-decode CODED ATLAS      the word-list lines back\n"
    "  atlas-check CHAPTER CODED ATLAS\n"
    "                                exit 1 unless the coded chapter decodes to the chapter word for word\n"
    "  Results go to stdout, or to DIR/<name> with --out. Sorting uses ICU's root collation, or the\n"
    "  language's with --collation.\n";

// Looks only at the folder itself, not below it, and matches the extension ".json" exactly. A
// folder that cannot be opened gives an empty iteration, and so false.
bool HasLevelFiles(const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") return true;
    return false;
}

}  // namespace

// Maps each subcommand onto the converter's input lists and one of its operations. All but
// atlas-check then share the output step at the end.
int RunConvert(Args args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = ParseOptions(args, {"--out", "--collation", "--daily"}, {}, err, "convert");
    if (options && options->help) {
        out << kConvertHelp;
        return 0;
    }
    // Two plain arguments are the minimum for every subcommand: its name and at least one path.
    if (!options || options->plain.size() < 2) {
        err << kConvertHelp;
        return kUsageError;
    }
    const std::string sub = options->plain[0];
    const std::vector<std::string> paths(options->plain.begin() + 1, options->plain.end());
    engine::Engine engine;
    LogToErr logs(err);
    LevelJSONtoCSVComponent converter;
    converter.collation = options->Get("--collation").value_or("");
    const auto read = [&](const std::vector<std::string>& list) { return ReadFiles(list, err, "convert"); };
    const auto toText = [](const NamedFile& file) { return LevelJSONtoCSVComponent::TextFile{file.name, file.text}; };
    // Set when an encoding reports failure; unlike an early return, it lets the results collected
    // so far still be emitted.
    int status = 0;
    if (sub == "json-to-lines") {
        std::error_code error;
        if (paths.size() != 1 || !fs::is_directory(paths[0], error)) {
            err << "glyphor-tools convert json-to-lines: expected one readable FOLDER\n";
            return kUsageError;
        }
        // One level file directly in the folder is enough to treat the folder as a single chapter;
        // otherwise its sub-folders are taken as the chapters.
        if (HasLevelFiles(paths[0]))
            converter.ParseJsonFiles(paths[0]);
        else
            converter.ParseAllFolders(paths[0]);
    } else if (sub == "sheet-to-lines") {
        const auto files = read(paths);
        if (!files) return kUsageError;
        for (const NamedFile& file : *files) converter.ChapterFiles.push_back(toText(file));
        converter.FixAllChapterFiles();
    } else if (sub == "lines-to-extra") {
        if (paths.size() != 2) {
            err << "glyphor-tools convert lines-to-extra: expected CHAPTER EXTRA [--daily DAILY]\n";
            return kUsageError;
        }
        // The optional daily file is appended last, so the chapter is always at index 0, the extra
        // words at 1 and the daily list, when given, at 2.
        std::vector<std::string> all = paths;
        const std::optional<std::string> daily = options->Get("--daily");
        if (daily) all.push_back(*daily);
        const auto files = read(all);
        if (!files) return kUsageError;
        converter.ChapterFiles.push_back(toText((*files)[0]));
        converter.ExtraWords.push_back(toText((*files)[1]));
        if (daily) {
            converter.DailyChallengeFiles.push_back(toText((*files)[2]));
            converter.CreateAllChapters();
        } else {
            converter.CreateExtraWordsFiles();
        }
    } else if (sub == "atlas-encode") {
        const auto files = read(paths);
        if (!files) return kUsageError;
        for (const NamedFile& file : *files) converter.ChapterFiles.push_back(toText(file));
        // A failure here does not stop the output below; the command still ends with exit code 1.
        if (!converter.ConvertAllChaptersToAtlas()) status = kFailedCheck;
    } else if (sub == "atlas-decode") {
        const auto files = read(paths);
        // A read failure has already been reported by ReadFiles, so the message about the expected
        // arguments is printed only when the count is wrong.
        if (!files || files->size() != 2) {
            if (files) err << "glyphor-tools convert atlas-decode: expected CODED ATLAS\n";
            return kUsageError;
        }
        // The atlas is the second path but is read first, as decoding the levels needs it.
        const std::vector<std::string> atlas = LevelJSONtoCSVComponent::GetTextFromFile(toText((*files)[1]));
        std::vector<std::string> lines;
        // Only blank levels at the end are removed below; one between real levels stays and keeps
        // the later lines at their places.
        std::vector<LevelJSONtoCSVComponent::Level> levels = LevelJSONtoCSVComponent::GetLevelsFromHexFile(toText((*files)[0]), atlas);
        // The closing " " line of a coded chapter stands for no level.
        while (!levels.empty() && std::all_of(levels.back().begin(), levels.back().end(),
                                              [](const std::string& w) { return w.empty() || w == " "; }))
            levels.pop_back();
        for (const auto& level : levels) {
            std::string line;
            // Puts a comma before every word except the first: the level {cat, dog} becomes
            // "cat,dog".
            for (size_t i = 0; i < level.size(); ++i) line += (i ? "," : "") + level[i];
            lines.push_back(std::move(line));
        }
        // The suffix keeps the result apart from its source: coded file "ch1" gives
        // "ch1_DECODED.txt".
        converter.WriteString(std::move(lines), (*files)[0].name + "_DECODED", ".txt");
    } else if (sub == "atlas-check") {
        const auto files = read(paths);
        if (!files || files->size() != 3) {
            if (files) err << "glyphor-tools convert atlas-check: expected CHAPTER CODED ATLAS\n";
            return kUsageError;
        }
        // Argument order matters: the plain chapter, its coded form, then the atlas. The verdict
        // is the exit code, so this returns without going through Emit.
        const bool ok = LevelJSONtoCSVComponent::SafetyCheckChapters(toText((*files)[0]), toText((*files)[1]),
                                                                     toText((*files)[2]));
        return ok ? 0 : kFailedCheck;
    } else {
        err << "glyphor-tools convert: unknown subcommand \"" << sub << "\"\n" << kConvertHelp;
        return kUsageError;
    }
    std::vector<Result> results;
    for (LevelJSONtoCSVComponent::Output& output : converter.written)
        results.push_back({std::move(output.name), std::move(output.extension), std::move(output.lines)});
    const int emitted = Emit(results, options->Get("--out"), out, err, "convert");
    // A write error outweighs a failed encoding: with emitted 3 and status 1 the command returns
    // 3, and status counts only if all output was written.
    return emitted != 0 ? emitted : status;
}

}  // namespace Glyphor::Tools
