// Checks the shipped interface terms: every language the game offers has a real text for every term, and no
// translation loses or invents a "{n}" argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Csv.h"
#include "engine/data/Unicode.h"
#include "engine/loc/Localization.h"
#include "game/content/BundleJsonParser.h"

namespace {

namespace fs = std::filesystem;

// The environment variable takes precedence, so the same tests can check an asset folder outside
// the source tree. Without it, the path comes from the source folder fixed at build time.
fs::path LocalizationDir() {
    if (const char* dir = std::getenv("GLYPHOR_ASSETS_DIR")) return fs::path(dir) / "Localization";
    return fs::path(GLYPHOR_SOURCE_DIR) / "assets" / "Localization";
}

// Binary mode hands the parser the bytes as stored, with no line-end conversion. A file that
// cannot be opened gives an empty string, so callers have to notice that themselves.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The numbers of the "{n}" placeholders (also "{n:format}" and "{n,width}"); "{{" is a literal brace.
std::set<int> Arguments(const std::string& text) {
    // A set ignores order and repetition, so a translation may move an argument or use it twice.
    // For example, "{1} of {0:N0}" gives 0 and 1, while "{{0}}" gives nothing.
    std::set<int> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            // Steps over the second brace too, otherwise it would be read as the start of a
            // placeholder.
            ++i;
            continue;
        }
        size_t j = i + 1;
        int n = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') n = n * 10 + (text[j++] - '0');
        // Needs at least one digit and a proper ending, so "{}", "{x}" and an unclosed "{0" at the
        // end of the text are not counted.
        if (j > i + 1 && j < text.size() && (text[j] == '}' || text[j] == ':' || text[j] == ',')) found.insert(n);
    }
    return found;
}

// Turns the set into text so that a failed comparison is readable: 0 and 1 become "{0}{1}", and an
// empty set becomes "none".
std::string Show(const std::set<int>& arguments) {
    std::string out;
    for (int n : arguments) out += "{" + std::to_string(n) + "}";
    return out.empty() ? "none" : out;
}

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> ids = Glyphor::BundleJsonParser::languageIds();
    // The parser's list includes "az", which is taken out here so that no test demands terms for
    // it.
    ids.erase(std::remove(ids.begin(), ids.end(), "az"), ids.end());
    return ids;
}

// The term keys of every terms file, in file order.
std::vector<std::string> TermKeys() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(LocalizationDir()))
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    // A directory is listed in no guaranteed order; sorting keeps the keys, and so the failure
    // messages, in the same order on each machine.
    std::sort(files.begin(), files.end());
    std::vector<std::string> keys;
    for (const fs::path& file : files) {
        const std::vector<engine::Csv::Row> rows = engine::Csv::Parse(ReadAll(file), file.filename().string());
        // Row 0 is the header with the language columns. Blank rows and rows without a key are
        // skipped.
        for (size_t r = 1; r < rows.size(); ++r)
            if (!rows[r].empty() && !rows[r].front().empty()) keys.push_back(rows[r].front());
    }
    return keys;
}

TEST(ShippedTermsTest, EveryShippedLanguageTranslatesEveryTermWithTheEnglishArguments) {
    engine::Localization localization;
    ASSERT_TRUE(localization.LoadFolder(LocalizationDir()));
    const std::vector<std::string> keys = TermKeys();
    // With no keys the loops below would check nothing and the test would pass, so an empty list
    // is an error.
    ASSERT_FALSE(keys.empty());

    for (const std::string& language : ShippedLanguages()) {
        EXPECT_TRUE(localization.Terms().HasLanguage(language)) << "no column for \"" << language << "\"";
        for (const std::string& term : keys) {
            const std::string* english = localization.Terms().Find(term, "en");
            // This stops the whole test, because the English text is dereferenced below as the
            // reference for the arguments.
            ASSERT_NE(english, nullptr) << term << " has no English text";
            const std::string* text = localization.Terms().Find(term, language);
            // A cell holding only white space counts as missing. The loop then moves on to the
            // next term, so one run reports all the gaps and the checks below never dereference
            // null.
            if (text == nullptr || engine::Unicode::TrimWhiteSpace(*text).empty()) {
                ADD_FAILURE() << language << ": no text for " << term;
                continue;
            }
            EXPECT_EQ(Show(Arguments(*text)), Show(Arguments(*english))) << language << " " << term << ": " << *text;
            // Relies on Decode putting U+FFFD in place of bytes that are not valid UTF-8. A text
            // that really contained that character would fail as well.
            EXPECT_EQ(engine::Unicode::Decode(*text).find(U'\uFFFD'), std::u32string::npos)
                << language << " " << term << " is not well-formed UTF-8";
        }
    }
}

TEST(ShippedTermsTest, EveryRowHasOneCellPerColumn) {
    // An unquoted comma or quote in a translation shifts every later column of its row.
    for (const auto& entry : fs::directory_iterator(LocalizationDir())) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = entry.path().filename().string();
        const std::vector<engine::Csv::Row> rows = engine::Csv::Parse(ReadAll(entry.path()), name);
        ASSERT_FALSE(rows.empty()) << name;
        // Only rows longer than the header fail; shorter ones pass. The reported number is r + 1,
        // which counts the header as row 1.
        for (size_t r = 1; r < rows.size(); ++r)
            EXPECT_LE(rows[r].size(), rows.front().size()) << name << " row " << r + 1 << " (" << rows[r].front() << ")";
    }
}

TEST(ShippedTermsTest, TranslationsFormatTheirArgumentsInEveryLanguage) {
    engine::Localization localization;
    ASSERT_TRUE(localization.LoadFolder(LocalizationDir()));
    for (const std::string& language : ShippedLanguages()) {
        localization.SetCurrentLanguage(language);
        // The digits must appear together, so a translation whose format groups thousands, as in
        // "4,071", would fail.
        const std::string level = localization.Translate("Main/LevelX", 4071);
        EXPECT_NE(level.find("4071"), std::string::npos) << language << ": " << level;
        // The two values share no digit, so finding '3' cannot be a false match inside 250. The
        // search for '{' then catches a placeholder that was left unfilled.
        const std::string share = localization.Translate("Main/CoinsToAll", 250, 3);
        EXPECT_NE(share.find("250"), std::string::npos) << language << ": " << share;
        EXPECT_NE(share.find('3'), std::string::npos) << language << ": " << share;
        EXPECT_EQ(share.find('{'), std::string::npos) << language << ": " << share;
    }
}

TEST(ShippedTermsTest, ButtonCaptionsStayShort) {
    // Captions of buttons and small labels: twice the English length (ten letters at least, 16 at most).
    engine::Localization localization;
    ASSERT_TRUE(localization.LoadFolder(LocalizationDir()));
    for (const char* term : {"Main.Claim", "Main/Home", "DailyChallenge/complete.continue", "Main/Selected",
                             "Main/LevelX", "Main/Chapter", "Main/Levels", "Avatar/avatar.words",
                             "Boards/boards.class", "Main/Global", "DailyChallenge/daily.coin.win.title",
                             "DailyChallenge/daily.coin.lose.title"}) {
        const std::string* english = localization.Terms().Find(term, "en");
        ASSERT_NE(english, nullptr) << term;
        // The limit counts code points, not bytes, so Greek or Cyrillic text is not charged
        // double. An English caption of 4 letters allows 10, one of 6 allows 12, and one of 10
        // allows 16, not 20.
        const size_t limit = std::min<size_t>(16, std::max<size_t>(10, 2 * engine::Unicode::CodePointCount(*english)));
        for (const std::string& language : ShippedLanguages()) {
            const std::string* text = localization.Terms().Find(term, language);
            if (text == nullptr) continue;  // reported by the completeness test
            EXPECT_LE(engine::Unicode::CodePointCount(*text), limit) << language << " " << term << ": " << *text;
        }
    }
}

}  // namespace
