#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// A JSON document tree whose objects keep insertion order: a key added later comes later, and setting an
/// existing key keeps its place. Writers build one of these; `JsonNode` reads one.
using JsonTree = nlohmann::ordered_json;

/// Compact standard JSON text of the tree (no whitespace; strings escaped as JSON requires, invalid UTF-8
/// replaced by U+FFFD). Never throws.
std::string DumpJson(const JsonTree& tree);

}  // namespace engine
