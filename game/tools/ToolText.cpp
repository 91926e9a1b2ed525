/*
 * Splits, sorts and joins the text that the content tools read and write. Lines and Tokens cut a
 * text in one pass but treat its end differently, SortCollated orders the pieces, and JoinLines
 * puts them back together with line breaks. No state is kept between calls.
 */
#include "game/tools/ToolText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/data/Unicode.h"

namespace Glyphor::ToolText {

// The views point into the caller's buffer, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Takes "\r\n" as one break; otherwise "a\r\nb" would gain an empty line in the middle.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> Tokens(std::string_view text) {
    const std::string lower = engine::Unicode::ToLowerWord(text);
    const bool commas = lower.find(',') != std::string::npos;
    std::vector<std::string> tokens;
    std::string current;
    for (size_t i = 0; i < lower.size(); ++i) {
        const char c = lower[i];
        const bool lineBreak = c == '\n' || c == '\r';
        // With a comma anywhere in the text, "a, b" gives "a", "" and "b"; without one, "a b"
        // stays whole.
        if (lineBreak || (commas && (c == ',' || c == ' '))) {
            tokens.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < lower.size() && lower[i + 1] == '\n') ++i;
            continue;
        }
        current += c;
    }
    // Pushed even when empty, so "a\n" gives "a" and "", and an empty text gives one empty token.
    tokens.push_back(std::move(current));
    return tokens;
}

void SortCollated(std::vector<std::string>& entries, std::string_view language) {
    std::stable_sort(entries.begin(), entries.end(), [language](const std::string& a, const std::string& b) {
        const int order = engine::Unicode::Compare(a, b, language);
        // Byte order breaks collation ties, so the result does not depend on the input order.
        return order != 0 ? order < 0 : a < b;
    });
}

std::string CollationName(std::string_view language) {
    return language.empty() ? "root" : std::string(language);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// The game's own reader, so that a file gives the tools the same words (and level ids) as the game.
std::optional<std::string> ReadFile(const std::string& path) {
    return engine::Resources::ReadTextFile(path);
}

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace Glyphor::ToolText
