#include "engine/data/JsonBounds.h"

namespace engine {

std::optional<std::string> JsonBoundsViolation(std::string_view text, const JsonBounds& bounds) {
    if (text.size() > bounds.maxBytes) {
        return "text of " + std::to_string(text.size()) + " bytes exceeds the bound of " +
               std::to_string(bounds.maxBytes);
    }
    // Brackets inside strings do not nest; outside them every opening one is one level deeper, so the
    // count is an upper bound on the depth any parser reaches before it accepts or rejects the text.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > bounds.maxDepth) {
                return "nesting deeper than " + std::to_string(bounds.maxDepth) + " levels";
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace engine
