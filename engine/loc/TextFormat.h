#pragma once

#include "engine/data/NumberText.h"

#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Replaces each "{n}" (also "{n:format}" or "{n,width}", whose extra part is ignored) by argument n;
/// "{{" and "}}" stand for single braces. A placeholder without a matching argument, or a malformed one,
/// is left as written and logged as a warning.
std::string FormatText(std::string_view pattern, std::span<const std::string> arguments);

/// The text an argument of FormatText stands for: strings as they are, numbers in invariant form.
inline std::string ToTextArgument(std::string_view text) { return std::string(text); }
inline std::string ToTextArgument(const char* text) { return text != nullptr ? std::string(text) : std::string(); }
template <typename T>
    requires(std::integral<T> || std::floating_point<T>) && (!std::same_as<T, bool>) && (!std::same_as<T, char>)
std::string ToTextArgument(T value) {
    return NumberText::Format(value);
}

}  // namespace engine
