#include "engine/data/Unicode.h"

#include "engine/core/Log.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Surrogates D800 to DFFF are left out because they are halves of UTF-16 pairs and have no valid
// UTF-8 form.
bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

void AppendUtf8(std::string& out, char32_t c) {
    // U8_APPEND_UNSAFE checks nothing, so a bad value has to be replaced before it. U+20AC, for
    // example, then gives the three bytes E2 82 AC.
    if (!IsScalarValue(c)) c = kReplacement;
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(c));
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

// Calls f(codePoint, start, end) for each code point, start and end being byte offsets into the text.
template <typename F>
void ForEachCodePoint(std::string_view text, F&& f) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int64_t length = static_cast<int64_t>(text.size());
    int64_t i = 0;
    while (i < length) {
        const int64_t start = i;
        UChar32 c = 0;
        // Moves i past at least one byte, so the loop ends on any input, and sets c negative for
        // an ill-formed sequence. The bytes 61 FF 62 give a at 0 to 1, U+FFFD at 1 to 2 and b at 2
        // to 3.
        U8_NEXT(s, i, length, c);
        f(c < 0 ? kReplacement : static_cast<char32_t>(c), static_cast<size_t>(start), static_cast<size_t>(i));
    }
}

template <typename Map>
std::string MapCodePoints(std::string_view text, Map map) {
    std::string out;
    // Only a first guess: one bad byte becomes the three bytes of U+FFFD, and a mapped letter may
    // need more bytes than the original.
    out.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t c, size_t, size_t) { AppendUtf8(out, map(c)); });
    return out;
}

icu::UnicodeString ToIcu(std::string_view utf8) {
    // ICU lengths are 32-bit, so the text must be shorter than 2^31 bytes.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Returns the input bytes unchanged when ICU fails, so callers get usable text but cannot tell
// that it was not normalized.
std::string Normalize(std::string_view utf8, bool compose) {
    UErrorCode status = U_ZERO_ERROR;
    // The normalizer is a shared instance owned by ICU and must not be deleted.
    const icu::Normalizer2* normalizer =
        compose ? icu::Normalizer2::getNFCInstance(status) : icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        Log::Error(std::string("[Unicode] Normalizer unavailable: ") + u_errorName(status));
        return std::string(utf8);
    }
    const icu::UnicodeString result = normalizer->normalize(ToIcu(utf8), status);
    if (U_FAILURE(status)) {
        Log::Error(std::string("[Unicode] Normalization failed: ") + u_errorName(status));
        return std::string(utf8);
    }
    return FromIcu(result);
}

// Collators are costly to build; each thread keeps its own, since an ICU collator is not shared safely.
icu::Collator* CollatorFor(std::string_view language) {
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::Collator>> collators;
    const std::string key(language);
    if (auto it = collators.find(key); it != collators.end()) return it->second.get();

    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::getRoot();
    if (!key.empty()) {
        // An id with an underscore, such as de_DE, is taken as an ICU locale name; others, such as
        // de-DE, are read as language tags, which can set status. An empty key keeps the root
        // locale.
        locale = key.find('_') != std::string::npos ? icu::Locale(key.c_str())
                                                    : icu::Locale::forLanguageTag(key, status);
    }
    std::unique_ptr<icu::Collator> collator;
    // A malformed tag skips creation and falls to the warning. A well-formed language without its
    // own rules is different: ICU reports that as a warning code, which counts as success, and
    // uses the root order.
    if (U_SUCCESS(status)) collator.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        Log::Warning("[Unicode] No collation for \"" + key + "\" (" + u_errorName(status) + "); byte order used");
        collator.reset();
    }
    // A null collator is stored as well, so a failing language is tried and logged once per
    // thread, not at every comparison.
    return collators.emplace(key, std::move(collator)).first->second.get();
}

}  // namespace

std::u32string Unicode::Decode(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so this never has to grow.
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t c, size_t, size_t) { out.push_back(c); });
    return out;
}

std::string Unicode::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) AppendUtf8(out, c);
    return out;
}

std::string Unicode::Encode(char32_t codePoint) {
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

std::size_t Unicode::CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    ForEachCodePoint(utf8, [&](char32_t, size_t, size_t) { ++count; });
    return count;
}

std::u16string Unicode::ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t c, size_t, size_t) {
        // Above U+FFFF a code point becomes a surrogate pair: U+1F600 gives D83D DE00. Below that
        // no surrogate can turn up, because U8_NEXT rejects encoded surrogates as ill-formed.
        if (c <= 0xFFFF) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            out.push_back(static_cast<char16_t>(U16_LEAD(c)));
            out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        }
    });
    return out;
}

std::string Unicode::FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    const int64_t length = static_cast<int64_t>(utf16.size());
    int64_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U16_NEXT(utf16.data(), i, length, c);
        // U16_NEXT joins a valid pair but returns a lone surrogate as it stands, so D83D without
        // its partner is caught here and written as U+FFFD.
        AppendUtf8(out, U_IS_SURROGATE(c) ? kReplacement : static_cast<char32_t>(c));
    }
    return out;
}

char32_t Unicode::ToUpper(char32_t codePoint) {
    // The guard keeps values too large for the signed UChar32 away from ICU. Anything that is not
    // a scalar value comes back unchanged, not as U+FFFD.
    return IsScalarValue(codePoint) ? static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint))) : codePoint;
}

char32_t Unicode::ToLower(char32_t codePoint) {
    return IsScalarValue(codePoint) ? static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint))) : codePoint;
}

// ASCII text maps as ASCII: the simple case mapping of U+0000..U+007F changes only A-Z / a-z,
// and the word lists are mostly ASCII, so this skips decoding and ICU for them.
std::string Unicode::ToUpperWord(std::string_view utf8) {
    return IsAscii(utf8) ? AsciiToUpper(utf8) : MapCodePoints(utf8, &Unicode::ToUpper);
}

std::string Unicode::ToLowerWord(std::string_view utf8) {
    return IsAscii(utf8) ? AsciiToLower(utf8) : MapCodePoints(utf8, &Unicode::ToLower);
}

std::string Unicode::ToUpperForLocale(std::string_view utf8, std::string_view locale) {
    const icu::Locale rules = locale.empty() ? icu::Locale::getRoot() : icu::Locale(std::string(locale).c_str());
    icu::UnicodeString text = ToIcu(utf8);
    text.toUpper(rules);
    return FromIcu(text);
}

std::string Unicode::AsciiToUpper(std::string_view text) {
    std::string out(text);
    // Bytes of multi-byte UTF-8 characters are all 0x80 or higher, so this test cannot hit part of
    // one.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string Unicode::AsciiToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Unicode::NormalizeD(std::string_view utf8) { return Normalize(utf8, false); }

std::string Unicode::NormalizeC(std::string_view utf8) { return Normalize(utf8, true); }

// U+00E9 (é) is a letter and passes through whole. After NormalizeD it is e followed by U+0301,
// and only the e is kept.
std::string Unicode::RemoveNonSpacingMarks(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t c, size_t, size_t) {
        if (!IsNonSpacingMark(c)) AppendUtf8(out, c);
    });
    return out;
}

UnicodeCategory Unicode::GetCategory(char32_t codePoint) {
    if (codePoint > 0x10FFFF) return UnicodeCategory::OtherNotAssigned;
    // Mapped by name because the numbering differs: ICU's unassigned category is 0, while
    // OtherNotAssigned comes last here. Surrogates keep their own category instead of being
    // replaced.
    switch (u_charType(static_cast<UChar32>(codePoint))) {
        case U_UPPERCASE_LETTER: return UnicodeCategory::UppercaseLetter;
        case U_LOWERCASE_LETTER: return UnicodeCategory::LowercaseLetter;
        case U_TITLECASE_LETTER: return UnicodeCategory::TitlecaseLetter;
        case U_MODIFIER_LETTER: return UnicodeCategory::ModifierLetter;
        case U_OTHER_LETTER: return UnicodeCategory::OtherLetter;
        case U_NON_SPACING_MARK: return UnicodeCategory::NonSpacingMark;
        case U_COMBINING_SPACING_MARK: return UnicodeCategory::SpacingCombiningMark;
        case U_ENCLOSING_MARK: return UnicodeCategory::EnclosingMark;
        case U_DECIMAL_DIGIT_NUMBER: return UnicodeCategory::DecimalDigitNumber;
        case U_LETTER_NUMBER: return UnicodeCategory::LetterNumber;
        case U_OTHER_NUMBER: return UnicodeCategory::OtherNumber;
        case U_SPACE_SEPARATOR: return UnicodeCategory::SpaceSeparator;
        case U_LINE_SEPARATOR: return UnicodeCategory::LineSeparator;
        case U_PARAGRAPH_SEPARATOR: return UnicodeCategory::ParagraphSeparator;
        case U_CONTROL_CHAR: return UnicodeCategory::Control;
        case U_FORMAT_CHAR: return UnicodeCategory::Format;
        case U_SURROGATE: return UnicodeCategory::Surrogate;
        case U_PRIVATE_USE_CHAR: return UnicodeCategory::PrivateUse;
        case U_CONNECTOR_PUNCTUATION: return UnicodeCategory::ConnectorPunctuation;
        case U_DASH_PUNCTUATION: return UnicodeCategory::DashPunctuation;
        case U_START_PUNCTUATION: return UnicodeCategory::OpenPunctuation;
        case U_END_PUNCTUATION: return UnicodeCategory::ClosePunctuation;
        case U_INITIAL_PUNCTUATION: return UnicodeCategory::InitialQuotePunctuation;
        case U_FINAL_PUNCTUATION: return UnicodeCategory::FinalQuotePunctuation;
        case U_OTHER_PUNCTUATION: return UnicodeCategory::OtherPunctuation;
        case U_MATH_SYMBOL: return UnicodeCategory::MathSymbol;
        case U_CURRENCY_SYMBOL: return UnicodeCategory::CurrencySymbol;
        case U_MODIFIER_SYMBOL: return UnicodeCategory::ModifierSymbol;
        case U_OTHER_SYMBOL: return UnicodeCategory::OtherSymbol;
        default: return UnicodeCategory::OtherNotAssigned;
    }
}

bool Unicode::IsNonSpacingMark(char32_t codePoint) {
    return codePoint <= 0x10FFFF && u_charType(static_cast<UChar32>(codePoint)) == U_NON_SPACING_MARK;
}

bool Unicode::IsWhiteSpace(char32_t codePoint) {
    // The property includes the no-break space U+00A0 but not the zero-width space U+200B.
    return codePoint <= 0x10FFFF && u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

std::string_view Unicode::TrimWhiteSpace(std::string_view utf8) {
    if (IsAscii(utf8)) {
        // The White_Space code points below U+0080: tab to carriage return, and space.
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        size_t first = 0;
        size_t last = utf8.size();
        while (first < last && space(utf8[first])) ++first;
        while (last > first && space(utf8[last - 1])) --last;
        return utf8.substr(first, last - first);
    }
    size_t begin = utf8.size();
    size_t end = 0;
    ForEachCodePoint(utf8, [&](char32_t c, size_t start, size_t stop) {
        if (IsWhiteSpace(c)) return;
        if (begin == utf8.size()) begin = start;
        end = stop;
    });
    return begin < end ? utf8.substr(begin, end - begin) : std::string_view();
}

int Unicode::Compare(std::string_view a, std::string_view b, std::string_view language) {
    if (icu::Collator* collator = CollatorFor(language)) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result =
            collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        // Zero means that the collator sees no difference, which does not prove that the bytes are
        // equal.
        if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }
    // Reached when there is no collator or the comparison failed. Bytes compare as unsigned, so
    // for well-formed UTF-8 this is code point order.
    const int bytes = a.compare(b);
    return bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
}

}  // namespace engine
