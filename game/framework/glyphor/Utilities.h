#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "game/framework/GameUtilities.h"

namespace Glyphor {

/// General static helpers of the puzzle core.
class Utilities : public GameUtilities {
public:
    Utilities() = delete;

    /// Compact JSON text of a tree of objects, arrays, strings, booleans and numbers, keys in
    /// insertion order, strings written raw (nothing escaped). With addQuoteEscapes every quote
    /// the writer emits becomes \" so the text can sit inside a quoted string.
    /// Level ids are digests of this text: its bytes must never change.
    /// Throws std::invalid_argument on a null (or binary) value anywhere in the tree.
    static std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);
};

}  // namespace Glyphor
