/*
 * Converts text between UTF-8 and UTF-16 and normalises word-list fields. Both converters copy
 * pure ASCII directly and otherwise let ICU fill a buffer sized for the worst case, which is then
 * cut to the reported length. Malformed input is replaced, not refused.
 */
#include "game/content/WordText.h"

#include <unicode/ustring.h>

#include <algorithm>

#include "engine/data/Unicode.h"

namespace Glyphor::WordText {

namespace {

constexpr UChar32 kReplacement = 0xFFFD;

bool IsAscii(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
    // cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    if (IsAscii(utf8)) return std::u16string(utf8.begin(), utf8.end());
    std::u16string out(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), kReplacement, nullptr, &status);
    // A UTF-16 form never has more code units than the UTF-8 form has bytes.
    out.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    if (std::all_of(utf16.begin(), utf16.end(), [](char16_t c) { return c < 0x80; })) {
        return std::string(utf16.begin(), utf16.end());
    }
    // Three bytes per unit are enough: a single unit needs at most three, and a surrogate pair
    // needs four of its six.
    std::string out(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), kReplacement, nullptr, &status);
    // A failed conversion gives an empty string, not a partly written buffer.
    out.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return out;
}

std::string NormalizeField(std::string_view field) {
    return engine::Unicode::ToLowerWord(engine::Unicode::TrimWhiteSpace(field));
}

}  // namespace Glyphor::WordText
