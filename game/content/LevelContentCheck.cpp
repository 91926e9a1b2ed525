/*
 * Screens word lists before they become levels: InvalidReason reports the first problem it meets
 * as readable text, and CountLines tells how many levels a list holds.
 */
#include "game/content/LevelContentCheck.h"

#include <algorithm>

#include "engine/data/Unicode.h"

namespace Glyphor::LevelContentCheck {

std::optional<std::string> InvalidReason(const std::vector<std::string>& words) {
    if (words.size() > kMaxWords) {
        return std::to_string(words.size()) + " words, at most " + std::to_string(kMaxWords);
    }
    for (const std::string& word : words) {
        // Decoding first makes the limits apply to code points: a 12-letter Cyrillic word takes 24
        // bytes and still fits.
        const std::u32string letters = engine::Unicode::Decode(word);
        if (letters.size() < kMinWordLength || letters.size() > kMaxWordLength) {
            return "the word \"" + word + "\" has " + std::to_string(letters.size()) + " letters, not " +
                   std::to_string(kMinWordLength) + " to " + std::to_string(kMaxWordLength);
        }
        const bool unwritable = std::any_of(letters.begin(), letters.end(), [](char32_t c) {
            return c == U'"' || c == U'\\' || engine::Unicode::GetCategory(c) == engine::UnicodeCategory::Control;
        });
        if (unwritable) {
            return "a word holds a quote, a backslash or a control character";
        }
    }
    return std::nullopt;
}

std::size_t CountLines(std::string_view text) {
    if (text.empty()) return 0;
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // "a\nb" and "a\nb\n" both give 2, and a lone "\n" gives 1.
    return text.back() == '\n' ? breaks : breaks + 1;
}

}  // namespace Glyphor::LevelContentCheck
