/*
 * Reads a value's text as a boolean, a double or a 64-bit integer. Surrounding whitespace is
 * ignored, but the rest must match as a whole, so empty text yields nothing.
 */
#include "kits/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace kits {
namespace {

// The view points into `text`, which must outlive it.
std::string_view Trimmed(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
    return view;
}

}  // namespace

std::optional<bool> RemoteConfigValue::Boolean() const {
    std::string lower(Trimmed(text_));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
    return std::nullopt;
}

std::optional<double> RemoteConfigValue::Double() const {
    std::string_view view = Trimmed(text_);
    // from_chars rejects a leading plus, so one is skipped here: "+5" reads as 5.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    double value = 0;
    auto result = std::from_chars(view.data(), view.data() + view.size(), value);
    if (view.empty() || result.ec != std::errc() || result.ptr != view.data() + view.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> RemoteConfigValue::Long() const {
    std::string_view view = Trimmed(text_);
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    std::int64_t value = 0;
    auto result = std::from_chars(view.data(), view.data() + view.size(), value);
    // For "12.5" parsing stops at the point, short of the end, so the answer is nothing. A number
    // out of range sets the error code instead.
    if (view.empty() || result.ec != std::errc() || result.ptr != view.data() + view.size())
        return std::nullopt;
    return value;
}

}  // namespace kits
