// Every character the game can show from its shipped texts draws with a real glyph of the fonts
// that ship with it (no system font helps here), in the regular and the bold face.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/TtfFaces.h"
#include "engine/data/Csv.h"
#include "engine/data/Unicode.h"
#include "game/content/BundleJsonParser.h"
#include "game/menus/LanguagePopup.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(GLYPHOR_SOURCE_DIR) / "assets";

// A file that can't be opened gives an empty string and no error, so callers must check for
// missing content themselves. Binary mode keeps the bytes as they are for the UTF-8 walk.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// Each distinct character with the first place it was seen, and its capital (the game shows
/// words and several terms in capitals).
class CharacterSources {
public:
    // Walks the text one UTF-8 sequence at a time and passes on only sequences not met before, so
    // the decoder runs once per distinct character however long the word lists are. The order of
    // calls matters: the first text to hold a character is the one named in the report.
    void Add(std::string_view utf8, const std::string& where) {
        for (std::size_t i = 0; i < utf8.size();) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            if (lead < 0x80) {  // most text is ASCII: skip the decoder
                if (!asciiSeen_[lead]) {
                    asciiSeen_[lead] = true;
                    AddCodePoint(lead, where);
                }
                ++i;
                continue;
            }
            // The lead byte gives the length: 0xD0 starts two bytes, 0xE3 three and 0xF0 four.
            const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            // substr stops at the end of the text, so a sequence cut short gives a shorter piece.
            // It still holds at least one byte, so the loop moves forward.
            const std::string_view piece = utf8.substr(i, length);
            std::uint32_t key = 0;
            // Packs the raw bytes into one number without decoding them: D0 96 becomes 0xD096 and
            // goes to the flat table, while E3 81 82 becomes 0xE38182 and goes to the hash set.
            for (const char c : piece) key = key << 8 | static_cast<unsigned char>(c);
            bool fresh = false;
            if (key < 0x10000) {
                fresh = !seenShort_[key];
                seenShort_[key] = true;
            } else {
                fresh = seenLong_.insert(key).second;
            }
            if (fresh)
                for (const char32_t c : engine::Unicode::Decode(piece)) AddCodePoint(c, where);
            i += piece.size();
        }
    }
    const std::map<char32_t, std::string>& Characters() const { return first_; }

private:
    // Records the character and its capital under the same source. emplace leaves an existing
    // entry alone, so the first source stays, and a character that is its own capital is stored
    // once. An "a" seen first also claims "A", even if a later file holds a real "A".
    void AddCodePoint(char32_t c, const std::string& where) {
        if (c < 0x20 || c == 0x7F || c == 0xFEFF) return;  // line ends and a byte-order mark draw nothing
        first_.emplace(c, where);
        first_.emplace(engine::Unicode::ToUpper(c), where);
    }
    bool asciiSeen_[128] = {};
    std::vector<bool> seenShort_ = std::vector<bool>(0x10000);  // two-byte sequences, the bulk of most scripts
    std::unordered_set<std::uint32_t> seenLong_;
    std::map<char32_t, std::string> first_;
};

std::vector<fs::path> WordLists() {
    std::vector<fs::path> files;
    for (const char* dir : {"Chapters", "ChaptersOverride", "Events/DailyChallenge", "ExtraWords"}) {
        std::error_code ec;
        // With the error code, a folder that is missing gives an empty range instead of throwing.
        // The test therefore fails on missing lists only when no folder yields a file. Subfolders
        // are not entered.
        for (const auto& entry : fs::directory_iterator(kAssets / dir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the "first seen in" part of the report the
    // same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Relative(const fs::path& path) {
    return fs::relative(path, fs::path(GLYPHOR_SOURCE_DIR)).string();
}

/// Ink of one glyph drawn at a display size: the number of pixels it covers.
int Ink(TTF_Font* face, char32_t c) {
    // A failed render counts as no ink, so the caller reports it as a character that draws
    // nothing.
    SDL_Surface* s = TTF_RenderGlyph32_Blended(face, c, SDL_Color{255, 255, 255, 255});
    if (!s) return 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return 0;
    int ink = 0;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is in bytes and may be larger than four times the width, so the row is found
        // by byte arithmetic before the cast to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        // The top byte is alpha. Even a faint antialiased edge counts, because the caller only
        // asks whether there is any ink.
        for (int x = 0; x < argb->w; ++x) ink += (row[x] >> 24) > 0 ? 1 : 0;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return ink;
}

// Characters that are blank by nature: white space, the zero-width space, the two zero-width
// joiner controls and the word joiner. They skip the ink check only; the fonts must still provide
// a glyph for them.
bool DrawsNothing(char32_t c) {
    return engine::Unicode::IsWhiteSpace(c) || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060;
}

std::string Describe(char32_t c) {
    char code[16];
    // Pads to at least four hex digits, as in U+0416. Eight digits, the most a 32-bit value can
    // need, take 11 bytes with the prefix and the terminator, so the buffer is large enough.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return "'" + engine::Unicode::Encode(c) + "' " + code;
}

}  // namespace

TEST(ShippedFonts, EveryCharacterOfTheShippedTextsHasAGlyph) {
    engine::TtfFaces faces(engine::TtfFaces::ReadFaceList((kAssets / "Fonts").string()), false);
    ASSERT_FALSE(faces.MainPath().empty()) << "no font listed in assets/Fonts/faces.txt";

    CharacterSources sources;
    const std::vector<fs::path> lists = WordLists();
    ASSERT_FALSE(lists.empty()) << "no word list under " << kAssets;
    for (const fs::path& file : lists) sources.Add(ReadAll(file), Relative(file));

    const fs::path termsFile = kAssets / "Localization" / "terms.csv";
    const std::vector<engine::Csv::Row> rows = engine::Csv::Parse(ReadAll(termsFile), "terms.csv");
    ASSERT_FALSE(rows.empty()) << "no terms in " << termsFile;
    const engine::Csv::Row& header = rows.front();
    // Row 0 holds the column names and column 0 the term's key, so neither is collected as text. A
    // row longer than the header is still read, with "?" as its column name.
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t col = 1; col < rows[r].size(); ++col)
            sources.Add(rows[r][col], Relative(termsFile) + " (column " + (col < header.size() ? header[col] : "?") +
                                          ", " + rows[r][0] + ")");

    for (const std::string& code : Glyphor::BundleJsonParser::languageIds())
        sources.Add(Glyphor::LanguagePopup::GetLanguageName(code), "the language popup's name of \"" + code + "\"");

    // Problems are collected rather than asserted one by one, so a single run shows them together.
    std::vector<std::string> missing;
    for (const auto& [c, where] : sources.Characters()) {
        for (const int style : {0, static_cast<int>(engine::TtfFaces::kBold)}) {
            // A face that isn't null proves nothing yet: FaceFor can return one that lacks the
            // character, so the glyph itself is checked next.
            TTF_Font* face = faces.FaceFor(faces.MainPath(), 48, c, style);
            const char* styleName = style ? "bold" : "regular";
            if (!face || !TTF_GlyphIsProvided32(face, c))
                missing.push_back(Describe(c) + " (" + styleName + ") has no glyph in the shipped fonts; first seen in " + where);
            else if (!DrawsNothing(c) && Ink(face, c) == 0)
                missing.push_back(Describe(c) + " (" + styleName + ") draws nothing; first seen in " + where);
        }
    }
    std::string report;
    // Lists at most 60 problems to keep the message readable; the message still gives the full
    // count.
    for (std::size_t i = 0; i < missing.size() && i < 60; ++i) report += "\n  " + missing[i];
    EXPECT_TRUE(missing.empty()) << missing.size() << " glyph problems over " << sources.Characters().size()
                                 << " characters of " << lists.size() << " word lists, the terms and the language names:"
                                 << report
                                 << "\nThe fonts are remade from the committed texts (new ideographs included) by"
                                    " `bash scripts/fonts/install.sh && /usr/bin/python3 scripts/fonts/make_fonts.py`;"
                                    " a new script needs its blocks added there.";
    // The counts go into the test report, where a sudden drop would show that texts were no longer
    // being read.
    RecordProperty("characters", static_cast<int>(sources.Characters().size()));
    RecordProperty("word_lists", static_cast<int>(lists.size()));
}
