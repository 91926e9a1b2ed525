#include "game/content/WordText.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>

namespace Glyphor::WordText {

namespace {

constexpr UChar32 kReplacement = 0xFFFD;

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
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
    std::string out(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), kReplacement, nullptr, &status);
    out.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return out;
}

std::string NormalizeField(std::string_view field) {
    if (IsAscii(field)) {
        size_t begin = 0;
        size_t end = field.size();
        while (begin < end && IsAsciiSpace(field[begin])) ++begin;
        while (end > begin && IsAsciiSpace(field[end - 1])) --end;
        std::string out(field.substr(begin, end - begin));
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    }
    std::u16string text = ToUtf16(field);
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && u_isUWhiteSpace(text[begin])) ++begin;
    while (end > begin && u_isUWhiteSpace(text[end - 1])) --end;
    std::u16string trimmed = text.substr(begin, end - begin);
    if (trimmed.empty()) return {};
    // Lower-casing can lengthen text; ICU reports the size needed when the first guess is short.
    std::u16string lower(trimmed.size() + 8, u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), trimmed.data(),
                                      static_cast<int32_t>(trimmed.size()), "", &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            lower.assign(static_cast<size_t>(length), u'\0');
            continue;
        }
        if (U_FAILURE(status)) return ToUtf8(trimmed);
        lower.resize(static_cast<size_t>(length));
        return ToUtf8(lower);
    }
    return ToUtf8(trimmed);
}

}  // namespace Glyphor::WordText
