#include "engine/data/Unicode.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <clocale>
#include <string>
#include <vector>

using engine::Unicode;
using engine::UnicodeCategory;

namespace {

// Switches ICU's default locale for a scope: the word casing must not notice.
class DefaultLocale {
public:
    explicit DefaultLocale(const char* name) : saved_(icu::Locale::getDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    ~DefaultLocale() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved_, status);
    }

private:
    icu::Locale saved_;
};

}  // namespace

TEST(Unicode, WordCasingIsSimpleAndLocaleIndependent) {
    struct Case {
        const char* word;
        const char* upper;
        const char* lower;
    };
    const std::vector<Case> cases = {
        {"istanbul", "ISTANBUL", "istanbul"},
        {"ılık", "ILIK", "ılık"},              // dotless ı upper-cases to plain I
        {"İZMİR", "İZMİR", "izmir"},           // dotted İ lower-cases to plain i, one code point
        {"straße", "STRAßE", "straße"},        // no one-to-one upper case for ß: it stays
        {"ẞ", "ẞ", "ß"},
        {"Οδυσσέας", "ΟΔΥΣΣΈΑΣ", "οδυσσέας"},
        {"ΣΟΦΟΣ", "ΣΟΦΟΣ", "σοφοσ"},           // per-letter: no final-sigma context
        {"Ёлка", "ЁЛКА", "ёлка"},
        {"Україна", "УКРАЇНА", "україна"},
        {"ŉ", "ŉ", "ŉ"},                       // full mapping would give two code points
        {"日本 42!", "日本 42!", "日本 42!"},
        {"Crème\xcc\x81", "CRÈME\xcc\x81", "crème\xcc\x81"},
    };
    for (const char* locale : {"en_US", "tr_TR", "az", "lt", "el"}) {
        DefaultLocale scope(locale);
        std::setlocale(LC_ALL, "C.UTF-8");
        for (const Case& c : cases) {
            EXPECT_EQ(Unicode::ToUpperWord(c.word), c.upper) << c.word << " in " << locale;
            EXPECT_EQ(Unicode::ToLowerWord(c.word), c.lower) << c.word << " in " << locale;
            EXPECT_EQ(Unicode::CodePointCount(Unicode::ToUpperWord(c.word)), Unicode::CodePointCount(c.word));
        }
    }
    std::setlocale(LC_ALL, "C");
}

TEST(Unicode, DisplayCasingFollowsTheLocalesOwnRules) {
    struct Case {
        const char* locale;
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"tr", "kırık iğne", "KIRIK İĞNE"},  // dotless and dotted i keep their own capitals
        {"", "kırık iğne", "KIRIK IĞNE"},
        {"el", "σοφός", "ΣΟΦΟΣ"},          // Greek capitals drop the tonos; final sigma too
        {"de", "straße", "STRASSE"},        // a full mapping may lengthen the text
        {"ja", "かぎ", "かぎ"},
        {"pl", "łąka", "ŁĄKA"},
        {"ru", "ёлка", "ЁЛКА"},
    };
    for (const Case& c : cases) EXPECT_EQ(Unicode::ToUpperForLocale(c.text, c.locale), c.upper) << c.locale;
}

TEST(Unicode, AsciiCasingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(Unicode::AsciiToUpper("en-gb_straße/ı.z"), "EN-GB_STRAßE/ı.Z");
    EXPECT_EQ(Unicode::AsciiToLower("EXTRA_WORDS/İ-Ä@[Z]"), "extra_words/İ-Ä@[z]");
}

TEST(Unicode, NormalFormsRoundTripAndMarksStrip) {
    struct Case {
        const char* text;
        std::size_t nfdCodePoints;
        const char* folded;  // NFD, marks dropped, NFC
    };
    const std::vector<Case> cases = {
        {"Crème", 6, "Creme"},
        {"Éclair", 7, "Eclair"},
        {"Việt", 6, "Viet"},        // two marks on one letter
        {"łódź", 6, "łodz"},        // ł has no canonical decomposition
        {"straße", 6, "straße"},
        {"йогурт", 7, "иогурт"},    // й decomposes to и + breve
        {"한국", 6, "한국"},        // Hangul decomposes to jamo, which are letters, and recomposes
        {"plain", 5, "plain"},
    };
    for (const Case& c : cases) {
        const std::string nfd = Unicode::NormalizeD(c.text);
        EXPECT_EQ(Unicode::CodePointCount(nfd), c.nfdCodePoints) << c.text;
        EXPECT_EQ(Unicode::NormalizeC(nfd), c.text) << c.text;
        EXPECT_EQ(Unicode::NormalizeC(Unicode::RemoveNonSpacingMarks(nfd)), c.folded) << c.text;
    }
    // Composition of a decomposed input, and a mark with nothing to sit on survives NFC.
    EXPECT_EQ(Unicode::NormalizeC("e\xcc\x80"), "è");
    EXPECT_EQ(Unicode::RemoveNonSpacingMarks("\xcc\x81x"), "x");
}

TEST(Unicode, GeneralCategories) {
    struct Case {
        char32_t codePoint;
        UnicodeCategory category;
    };
    const std::vector<Case> cases = {
        {U'A', UnicodeCategory::UppercaseLetter},    {U'ß', UnicodeCategory::LowercaseLetter},
        {U'ǅ', UnicodeCategory::TitlecaseLetter},    {U'日', UnicodeCategory::OtherLetter},
        {0x0301, UnicodeCategory::NonSpacingMark},   {0x0903, UnicodeCategory::SpacingCombiningMark},
        {0x20DD, UnicodeCategory::EnclosingMark},    {U'7', UnicodeCategory::DecimalDigitNumber},
        {U' ', UnicodeCategory::SpaceSeparator},     {U'\n', UnicodeCategory::Control},
        {0x200D, UnicodeCategory::Format},           {U'€', UnicodeCategory::CurrencySymbol},
        {U'-', UnicodeCategory::DashPunctuation},    {0x1F600, UnicodeCategory::OtherSymbol},
        {0x0378, UnicodeCategory::OtherNotAssigned}, {0x110000, UnicodeCategory::OtherNotAssigned},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unicode::GetCategory(c.codePoint), c.category) << std::hex << static_cast<unsigned>(c.codePoint);
        EXPECT_EQ(Unicode::IsNonSpacingMark(c.codePoint), c.category == UnicodeCategory::NonSpacingMark);
    }
}

TEST(Unicode, CodePointsAndUtf16) {
    const std::string text = "aß€😀";
    EXPECT_EQ(Unicode::Decode(text), (std::u32string{U'a', U'ß', U'€', 0x1F600}));
    EXPECT_EQ(Unicode::Encode(Unicode::Decode(text)), text);
    EXPECT_EQ(Unicode::ToUtf16(text), u"aß€\U0001F600");
    EXPECT_EQ(Unicode::ToUtf16(text).size(), 5u);
    EXPECT_EQ(Unicode::FromUtf16(Unicode::ToUtf16(text)), text);

    // Ill-formed input never passes through raw.
    EXPECT_EQ(Unicode::Decode("a\xff" "b\xe2\x82"), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
    EXPECT_EQ(Unicode::FromUtf16(std::u16string{u'x', char16_t(0xD800)}), "x\xEF\xBF\xBD");
    EXPECT_EQ(Unicode::Encode(char32_t(0xDC00)), "\xEF\xBF\xBD");
    EXPECT_EQ(Unicode::ToUpperWord("a\xff"), "A\xEF\xBF\xBD");
}

TEST(Unicode, TrimsUnicodeWhiteSpace) {
    EXPECT_EQ(Unicode::TrimWhiteSpace(" \t éclair\r\n"), "éclair");
    EXPECT_EQ(Unicode::TrimWhiteSpace("\xc2\xa0" "two words\xe3\x80\x80"), "two words");  // NBSP, ideographic space
    EXPECT_EQ(Unicode::TrimWhiteSpace(" \r\n "), "");
    EXPECT_EQ(Unicode::TrimWhiteSpace(""), "");
}

// ASCII text takes a quicker path through the word casing and trimming; every ASCII code point
// must come out as the per-code-point mapping gives it, alone and inside mixed text.
TEST(Unicode, AsciiTextCasesAndTrimsAsEachCodePointDoes) {
    for (char32_t c = 0; c < 0x80; ++c) {
        const std::string one(1, static_cast<char>(c));
        EXPECT_EQ(Unicode::ToLowerWord(one), Unicode::Encode(Unicode::ToLower(c))) << static_cast<int>(c);
        EXPECT_EQ(Unicode::ToUpperWord(one), Unicode::Encode(Unicode::ToUpper(c))) << static_cast<int>(c);
        const std::string wrapped = one + "x" + one;
        EXPECT_EQ(Unicode::TrimWhiteSpace(wrapped), Unicode::IsWhiteSpace(c) ? "x" : wrapped) << static_cast<int>(c);
        EXPECT_EQ(Unicode::TrimWhiteSpace(one).empty(), Unicode::IsWhiteSpace(c)) << static_cast<int>(c);
        // The same code point next to a non-ASCII letter goes the other way; the results agree.
        EXPECT_EQ(Unicode::ToLowerWord(one + "\u00C4"), Unicode::Encode(Unicode::ToLower(c)) + "\u00E4");
        EXPECT_EQ(Unicode::TrimWhiteSpace(one + "\u00C4" + one), Unicode::IsWhiteSpace(c) ? "\u00C4" : one + "\u00C4" + one);
    }
    EXPECT_EQ(Unicode::TrimWhiteSpace(" \t Cat \r"), "Cat");
    EXPECT_EQ(Unicode::TrimWhiteSpace("\u00A0 Cat\u3000"), "Cat");
    EXPECT_EQ(Unicode::TrimWhiteSpace(" \t\r\n"), "");
}

TEST(Unicode, CollationFollowsTheLanguage) {
    EXPECT_LT(Unicode::Compare("apple", "Banana", "en"), 0);  // byte order would put B first
    EXPECT_LT(Unicode::Compare("zebra", "äpple", "sv"), 0);   // Swedish sorts ä after z
    EXPECT_GT(Unicode::Compare("zebra", "äpple", "de"), 0);
    EXPECT_EQ(Unicode::Compare("même", "même", ""), 0);
    EXPECT_LT(Unicode::Compare("cote", "côte", "fr"), 0);
}
