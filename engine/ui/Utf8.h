#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Code points of UTF-8 text; a malformed byte reads as U+FFFD so text never drops silently.
std::u32string DecodeUtf8(std::string_view text);
/// UTF-8 of code points.
std::string EncodeUtf8(std::u32string_view text);
/// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine
