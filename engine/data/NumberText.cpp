/*
 * Formats and parses floating-point numbers with to_chars and from_chars, which ignore the locale.
 * Prepare cleans the input for these overloads and for the integer template in the header.
 */
#include "engine/data/NumberText.h"

namespace engine {

namespace {

// Spelled out because std::isspace depends on the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

template <typename F>
std::string FormatFloating(F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename F>
bool ParseFloating(std::string_view text, F& value) {
    // Parsed into a local so that a failure leaves the caller's value alone.
    F parsed{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    // The whole text must be consumed: "1.5x" stops at the x and fails.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

std::string_view NumberText::Prepare(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // "+5" becomes "5", but "+-5" keeps its plus, so from_chars rejects it.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

std::string NumberText::Format(double value) { return FormatFloating(value); }
std::string NumberText::Format(float value) { return FormatFloating(value); }

bool NumberText::TryParse(std::string_view text, double& value) { return ParseFloating(Prepare(text), value); }
bool NumberText::TryParse(std::string_view text, float& value) { return ParseFloating(Prepare(text), value); }

}  // namespace engine
