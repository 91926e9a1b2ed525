#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The Unicode general category of a code point.
enum class UnicodeCategory {
    UppercaseLetter,         // Lu
    LowercaseLetter,         // Ll
    TitlecaseLetter,         // Lt
    ModifierLetter,          // Lm
    OtherLetter,             // Lo
    NonSpacingMark,          // Mn
    SpacingCombiningMark,    // Mc
    EnclosingMark,           // Me
    DecimalDigitNumber,      // Nd
    LetterNumber,            // Nl
    OtherNumber,             // No
    SpaceSeparator,          // Zs
    LineSeparator,           // Zl
    ParagraphSeparator,      // Zp
    Control,                 // Cc
    Format,                  // Cf
    Surrogate,               // Cs
    PrivateUse,              // Co
    ConnectorPunctuation,    // Pc
    DashPunctuation,         // Pd
    OpenPunctuation,         // Ps
    ClosePunctuation,        // Pe
    InitialQuotePunctuation, // Pi
    FinalQuotePunctuation,   // Pf
    OtherPunctuation,        // Po
    MathSymbol,              // Sm
    CurrencySymbol,          // Sc
    ModifierSymbol,          // Sk
    OtherSymbol,             // So
    OtherNotAssigned,        // Cn
};

/// Unicode text helpers over ICU. Text is UTF-8 throughout; ill-formed input bytes read as U+FFFD.
/// Every function is safe to call from any thread and independent of the process locale.
class Unicode {
public:
    /// The code points of UTF-8 text, in order.
    static std::u32string Decode(std::string_view utf8);
    /// UTF-8 of code points; surrogates and values beyond U+10FFFF become U+FFFD.
    static std::string Encode(std::u32string_view codePoints);
    static std::string Encode(char32_t codePoint);
    /// Number of code points in UTF-8 text.
    static std::size_t CodePointCount(std::string_view utf8);

    /// UTF-16 of UTF-8 text, and back (an unpaired surrogate becomes U+FFFD).
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string FromUtf16(std::u16string_view utf16);

    /// Simple one-to-one case mapping of one code point, the same for every language.
    static char32_t ToUpper(char32_t codePoint);
    static char32_t ToLower(char32_t codePoint);
    /// The case mapping every caller uses for words: simple per-code-point mapping, independent of any
    /// locale, so the result has as many code points as the input (ß stays ß; i becomes I, never İ).
    static std::string ToUpperWord(std::string_view utf8);
    static std::string ToLowerWord(std::string_view utf8);
    /// Full upper-case mapping by a language's own rules, for showing words only ("tr": i to İ; "el":
    /// accents dropped; "" for the root rules). The result may have more code points than the input.
    static std::string ToUpperForLocale(std::string_view utf8, std::string_view locale);
    /// Maps only A-Z / a-z, leaving every other byte as it is: for ids, paths and keys.
    static std::string AsciiToUpper(std::string_view text);
    static std::string AsciiToLower(std::string_view text);

    /// Canonical decomposition (normal form D) and canonical composition (normal form C).
    static std::string NormalizeD(std::string_view utf8);
    static std::string NormalizeC(std::string_view utf8);
    /// Drops every code point of category NonSpacingMark; decompose first to reach accents of
    /// precomposed letters.
    static std::string RemoveNonSpacingMarks(std::string_view utf8);

    static UnicodeCategory GetCategory(char32_t codePoint);
    static bool IsNonSpacingMark(char32_t codePoint);
    /// True for code points with the Unicode White_Space property.
    static bool IsWhiteSpace(char32_t codePoint);
    /// The text without white space at either end.
    static std::string_view TrimWhiteSpace(std::string_view utf8);

    /// Culture-aware order of two texts for a language or locale id ("en", "sv", "de-DE"; "" for the
    /// language-neutral root order): negative, 0 or positive.
    static int Compare(std::string_view a, std::string_view b, std::string_view language);
};

}  // namespace engine
