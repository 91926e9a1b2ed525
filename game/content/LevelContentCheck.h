#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glyphor::LevelContentCheck {

/// The shape of a word-wheel level line as the content tools accept it: at most kMaxWords
/// words of kMinWordLength to kMaxWordLength letters (code points). Every shipped line fits;
/// the tools report any other line as invalid content and never search it.
inline constexpr std::size_t kMaxWords = 10;
inline constexpr std::size_t kMinWordLength = 2;
inline constexpr std::size_t kMaxWordLength = 12;

/// Why a line's words (as parsed) cannot make a word-wheel level: outside the shape above, or
/// a word holding a quote, a backslash or a control character (the level text would not be
/// JSON). nullopt for a valid line; a line without words is left to the generator.
std::optional<std::string> InvalidReason(const std::vector<std::string>& words);

/// Levels in a word-list text as the tools count them: a final line feed ends the last line
/// rather than starting an empty one; empty text has none.
std::size_t CountLines(std::string_view text);

}  // namespace Glyphor::LevelContentCheck
