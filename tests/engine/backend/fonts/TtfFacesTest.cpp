/*
 * Checks how a faces.txt list becomes a chain of font files and which face of that chain serves a
 * given character and style. ReadFaceList turns a folder into the chain, the TtfFaces constructor
 * takes it together with a flag that lets the system's fonts in, and FaceFor or Face then opens a
 * font. Tests of the list itself use small temporary folders and read the warnings through
 * LogCapture, while tests of scripts and order use the shipped fonts. Faces are told apart by the
 * family and style names stored in the font, which shows whether a bold comes from its own file.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/TtfFaces.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFonts = fs::path(GLYPHOR_SOURCE_DIR) / "assets" / "Fonts";

/// A fonts folder holding a.ttf and b.ttf and the given list.
struct FontsFolder {
    fs::path dir;
    explicit FontsFolder(const std::string& list, bool withList = true) {
        // The name depends on the test and the seed, so one test can hold only one such folder at
        // a time: a second would wipe the first. The table test below gets by because each folder
        // is gone before the next case starts.
        dir = fs::temp_directory_path() / ("glyphor-faces-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(kFonts / "NotoSans-Regular.ttf", dir / "a.ttf");
        fs::copy_file(kFonts / "NotoSans-Bold.ttf", dir / "b.ttf");
        // The temporary stream is closed at the end of the statement, so the list is on disk
        // before anyone reads the folder. Without a list no file is made at all, which gives a
        // different warning from a list that names nothing.
        if (withList) std::ofstream(dir / "faces.txt") << list;
    }
    ~FontsFolder() { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
};

// A null face or a missing name gives an empty string, so a failed lookup shows up as a plain
// mismatch.
std::string Family(TTF_Font* face) {
    const char* name = face ? TTF_FontFaceFamilyName(face) : nullptr;
    return name ? name : "";
}
std::string StyleName(TTF_Font* face) {
    const char* name = face ? TTF_FontFaceStyleName(face) : nullptr;
    return name ? name : "";
}

}  // namespace

TEST(TtfFaces, ReadFaceListKeepsUsableLinesAndSaysWhyItSkipsTheOthers) {
    struct Case {
        const char* list;
        std::vector<std::pair<const char*, const char*>> expected;  // regular, bold ("" for none)
        const char* warning;                                       // "" when nothing is logged
    };
    // The first list shows the format: text after # is dropped, blank lines and a carriage return
    // do no harm, and a single name means no bold. A missing bold costs only the bold, while a
    // missing regular drops the line. Paths that leave the folder and lines with three names are
    // skipped too.
    const std::vector<Case> cases = {
        {"# faces\n\na.ttf b.ttf   # main\r\nb.ttf\n", {{"a.ttf", "b.ttf"}, {"b.ttf", ""}}, ""},
        {"a.ttf gone.ttf\n", {{"a.ttf", ""}}, "its bold is drawn emboldened"},
        {"gone.ttf\nb.ttf\n", {{"b.ttf", ""}}, "Missing font"},
        {"../a.ttf\na.ttf\n", {{"a.ttf", ""}}, "Skipping line"},
        {"/etc/a.ttf\n", {}, "Skipping line"},
        {"a.ttf b.ttf a.ttf\n", {}, "names no usable font"},
        {"# nothing\n", {}, "names no usable font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        FontsFolder folder(c.list);
        // Must exist before ReadFaceList runs, or its warnings would not be captured.
        engine::LogCapture log;
        const std::vector<engine::FaceFiles> chain = engine::TtfFaces::ReadFaceList(folder.dir.string());
        // Stops the test on a wrong length, because the loop below indexes the expected entries by
        // the chain's positions.
        ASSERT_EQ(chain.size(), c.expected.size());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].regular, folder.Path(c.expected[i].first));
            // "No bold" must stay an empty string; joining it to the folder would give a path that
            // looks real.
            EXPECT_EQ(chain[i].bold, *c.expected[i].second ? folder.Path(c.expected[i].second) : "");
        }
        // Where no warning is expected, nothing may be logged at any level.
        if (*c.warning)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(TtfFaces, AFolderWithoutAListFallsBackToTheSystemsFonts) {
    FontsFolder folder("", false);
    engine::LogCapture log;
    EXPECT_TRUE(engine::TtfFaces::ReadFaceList(folder.dir.string()).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No font list"));
    engine::TtfFaces faces({}, true);
    // Compared with the function's own answer rather than a fixed path, because the system's fonts
    // differ between machines.
    EXPECT_EQ(faces.MainPath(), engine::TtfFaces::DefaultFontPath());
}

TEST(TtfFaces, EachScriptAndStyleComesFromItsShippedFace) {
    engine::TtfFaces faces(engine::TtfFaces::ReadFaceList(kFonts.string()), false);
    ASSERT_EQ(faces.MainPath(), (kFonts / "NotoSans-Regular.ttf").string());
    // The main face isn't counted among the fallbacks, so three usable lines in the shipped list
    // give two.
    ASSERT_EQ(faces.Fallbacks().size(), 2u);
    struct Case {
        char32_t c;
        int style;
        const char* family;
        const char* styleName;
    };
    const Case cases[] = {
        {U'Ж', 0, "Noto Sans", "Regular"},
        {U'Ж', engine::TtfFaces::kBold, "Noto Sans", "Bold"},
        {U'Ω', engine::TtfFaces::kBold | engine::TtfFaces::kItalic, "Noto Sans", "Bold"},
        {U'あ', 0, "Noto Sans CJK JP", "Regular"},
        {U'語', engine::TtfFaces::kBold, "Noto Sans CJK JP", "Bold"},
        {U'★', 0, "Noto Sans Symbols Glyphor", "Regular"},
    };
    for (const Case& c : cases) {
        // Shows the character as a number in a failure message, for example 1046 for the Cyrillic
        // letter in the first case.
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        TTF_Font* face = faces.FaceFor(faces.MainPath(), 32, c.c, c.style);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(TTF_GlyphIsProvided32(face, c.c));
        EXPECT_EQ(Family(face), c.family);
        EXPECT_EQ(StyleName(face), c.styleName);
        // Italic has no shipped face: the renderer slants.
        EXPECT_EQ((TTF_GetFontStyle(face) & TTF_STYLE_ITALIC) != 0, (c.style & engine::TtfFaces::kItalic) != 0);
    }
    // A script nothing ships stays uncovered when the system may not help.
    TTF_Font* thai = faces.FaceFor(faces.MainPath(), 32, U'ก');
    // FaceFor still returns a face when none covers the character, so callers have to ask for the
    // glyph to learn that it is missing.
    ASSERT_NE(thai, nullptr);
    EXPECT_FALSE(TTF_GlyphIsProvided32(thai, U'ก'));
}

TEST(TtfFaces, SystemFacesComeOnlyAfterTheShippedOnes) {
    FontsFolder folder("a.ttf\n");
    engine::TtfFaces faces(engine::TtfFaces::ReadFaceList(kFonts.string()), true);
    const std::vector<std::string> system = engine::TtfFaces::SystemFallbacks();
    // The sum also holds on a machine without system fonts, where only the two shipped fallbacks
    // remain. Stopping here on a mismatch keeps the indexing below in range.
    ASSERT_EQ(faces.Fallbacks().size(), 2u + system.size());
    EXPECT_EQ(faces.Fallbacks()[0], (kFonts / "NotoSansCJKjp-Kana-Regular.otf").string());
    EXPECT_EQ(faces.Fallbacks()[1], (kFonts / "NotoSansSymbols-UI.ttf").string());
    // The two iterators come from separate calls, so Fallbacks() has to keep returning a reference
    // to one list.
    EXPECT_EQ(std::vector<std::string>(faces.Fallbacks().begin() + 2, faces.Fallbacks().end()), system);
    // A bold without its own file is the regular face emboldened.
    engine::TtfFaces plain(engine::TtfFaces::ReadFaceList(folder.dir.string()), false);
    TTF_Font* bold = plain.Face(plain.MainPath(), 32, engine::TtfFaces::kBold);
    ASSERT_NE(bold, nullptr);
    // The file's own style name is still Regular while the bold flag is set on the font: the
    // renderer thickens the strokes.
    EXPECT_EQ(StyleName(bold), "Regular");
    EXPECT_NE(TTF_GetFontStyle(bold) & TTF_STYLE_BOLD, 0);
}
