#pragma once

#include <string>
#include <string_view>

namespace Glyphor::WordText {

/// UTF-16 form of UTF-8 text; an invalid byte sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
/// UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);
/// A word-list field as levels use it: surrounding Unicode white space trimmed, lower-cased with
/// the engine's one word mapping, so that the same file gives the same words on every machine.
std::string NormalizeField(std::string_view field);

}  // namespace Glyphor::WordText
