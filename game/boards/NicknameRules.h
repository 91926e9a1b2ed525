#pragma once

#include <string>
#include <string_view>

namespace Glyphor {

/// What a nickname may hold before it is stored or shown: no control characters, at most
/// `MaxLength` code points (room for the longest generated name, "Mischievous Monkey 999").
class NicknameRules {
public:
    static constexpr int MaxLength = 24;

    /// The text without control characters (malformed bytes dropped too), cut to `MaxLength`.
    static std::string Clean(std::string_view text);
    /// Whether an edit may replace the nickname: something besides white space is left once cleaned.
    static bool IsAcceptable(std::string_view text);
};

}  // namespace Glyphor
