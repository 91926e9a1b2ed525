/*
 * Fills numbered placeholders in one pass from left to right. Inserted arguments are not scanned
 * again, so braces inside them stay as they are.
 */
#include "engine/loc/TextFormat.h"

#include "engine/core/Log.h"

namespace engine {

std::string FormatText(std::string_view pattern, std::span<const std::string> arguments) {
    std::string out;
    out.reserve(pattern.size());
    bool malformed = false;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}' ) {
            out.push_back('}');
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        // Checked before placeholders, so "{{0}}" comes out as "{0}" without using an argument.
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        const size_t close = pattern.find('}', i + 1);
        size_t j = i + 1;
        size_t index = 0;
        bool digits = false;
        // The bound on index stops a long run of digits from overflowing it.
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && index < 1000000) {
            index = index * 10 + static_cast<size_t>(pattern[j] - '0');
            digits = true;
            ++j;
        }
        // Text after ':' or ',' is accepted but has no effect: "{0:N2}" inserts the first argument
        // unchanged.
        const bool wellFormed = close != std::string_view::npos && digits &&
                                (j == close || pattern[j] == ':' || pattern[j] == ',');
        if (!wellFormed || index >= arguments.size()) {
            malformed = true;
            const size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
            // The placeholder is copied as written, so "{2}" with two arguments stays visible;
            // without a closing brace the rest of the pattern is copied.
            out.append(pattern.substr(i, end - i));
            i = end;
            continue;
        }
        out.append(arguments[index]);
        i = close + 1;
    }
    if (malformed)
        Log::Warning("[Localization] Placeholder without a matching argument in \"" + std::string(pattern) + "\"");
    return out;
}

}  // namespace engine
