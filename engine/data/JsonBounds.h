#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Limits on JSON text read from files or the network. The game's own documents are a few kilobytes
/// and a handful of levels deep; anything beyond these bounds is treated as unreadable, so that a
/// hostile text can neither exhaust memory nor overflow the stack of code that walks the tree.
struct JsonBounds {
    std::size_t maxBytes = 8u * 1024u * 1024u;
    /// Deepest nesting of arrays and objects; the top-level value counts as depth 1.
    int maxDepth = 64;
};

/// Why the text breaks the bounds, or nothing when it keeps them. Scans without recursion and without
/// parsing; a text that is not JSON may still pass (the parser then rejects it).
std::optional<std::string> JsonBoundsViolation(std::string_view text, const JsonBounds& bounds = {});

/// nlohmann's parse without exceptions, for a JSON type `J`, that also refuses text beyond the bounds:
/// the discarded value for either.
template <typename J>
J ParseBoundedJson(std::string_view text, const JsonBounds& bounds = {}) {
    if (JsonBoundsViolation(text, bounds)) return J(J::value_t::discarded);
    return J::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace engine
