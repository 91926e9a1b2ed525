#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glyphor::ToolText {

/// The tokens of a word file as every content tool reads them: lower-cased; a text holding "," is
/// split at every ",", " " and line break (so words on two lines never merge), any other text at
/// line breaks only. Empty pieces are kept.
std::vector<std::string> Tokens(std::string_view text);

/// Splits at "\r\n", "\r" and "\n"; a final line break does not start an empty line.
std::vector<std::string_view> Lines(std::string_view text);

/// The entries sorted by a fixed collation: the language's when `language` names one, else ICU's
/// root order; never the machine's locale.
void SortCollated(std::vector<std::string>& entries, std::string_view language = {});

/// The collation `SortCollated` uses, as named in the tools' output ("root" or the language id).
std::string CollationName(std::string_view language);

/// Each entry followed by "\n", concatenated.
std::string JoinLines(const std::vector<std::string>& lines);

/// The whole regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The file name without folder and extension ("assets/Chapters/CHAPTERS_EN.txt" -> "CHAPTERS_EN").
std::string StemOf(const std::string& path);

}  // namespace Glyphor::ToolText
