#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Numbers as text for files, ids and anything compared across machines: always the invariant form
/// (ASCII digits, '-' sign, '.' decimal point, no grouping), whatever the process locale.
class NumberText {
public:
    /// Decimal digits, with a leading '-' when negative.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static std::string Format(T value) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    /// The shortest text that parses back to exactly the same value ("0.1", "1e+21", "-0", "inf", "nan").
    static std::string Format(double value);
    static std::string Format(float value);

    /// Parses decimal text, tolerating white space around it and a leading '+'. Returns false (leaving
    /// value unchanged) for anything else, including trailing characters and numbers out of range.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static bool TryParse(std::string_view text, T& value) {
        text = Prepare(text);
        T parsed{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
        value = parsed;
        return true;
    }
    /// As above for floating point: fixed or exponent notation, "inf" and "nan"; never a decimal comma.
    static bool TryParse(std::string_view text, double& value);
    static bool TryParse(std::string_view text, float& value);

private:
    // Trims white space and a lone leading '+' (which from_chars does not take).
    static std::string_view Prepare(std::string_view text);
};

}  // namespace engine
