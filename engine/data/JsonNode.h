#pragma once

#include "engine/data/JsonBounds.h"
#include "engine/data/JsonTree.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A read-only view of one value of a parsed JSON document, with lenient typed reads: a key that is
/// absent, or a value of another type, reads as the fallback ("" / 0 / false unless one is given). A node
/// keeps its document alive, so it may outlive the node it came from. Objects iterate in document order.
class JsonNode {
public:
    /// The absent node.
    JsonNode() = default;

    /// Parses JSON text. Corrupt text, or text beyond the bounds, logs a warning and yields the absent
    /// node; never throws.
    static JsonNode Parse(std::string_view text, const JsonBounds& bounds = {});
    /// Wraps a tree built in code.
    static JsonNode FromTree(JsonTree tree);

    /// True when the value exists and is not the JSON literal null.
    explicit operator bool() const { return !IsNull(); }
    /// True for an absent value and for the JSON literal null.
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    /// True for integers and floating-point numbers alike.
    bool IsNumber() const;
    bool IsBool() const;

    /// The member of an object; absent when this is not an object or has no such key.
    JsonNode operator[](std::string_view key) const;
    /// The element of an array; absent when this is not an array or the index is past its end.
    JsonNode operator[](std::size_t index) const;
    /// True when this is an object holding the key.
    bool Has(std::string_view key) const;
    /// Elements of an array or members of an object; 0 for anything else.
    std::size_t Size() const;
    /// The elements of an array in order; empty for anything else.
    std::vector<JsonNode> Elements() const;
    /// The members of an object in document order; empty for anything else.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    /// A string value; the fallback for any other type.
    std::string AsString(std::string_view fallback = "") const;
    /// A number within range, fractions cut towards zero; the fallback for other types and out-of-range numbers.
    std::int32_t AsInt(std::int32_t fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    /// A number; the fallback for other types (and, for float, numbers beyond its range).
    double AsDouble(double fallback = 0.0) const;
    float AsFloat(float fallback = 0.0f) const;
    /// A boolean value; the fallback for any other type (numbers and strings are not booleans).
    bool AsBool(bool fallback = false) const;

    /// A copy of the value as a tree (null for the absent node).
    JsonTree ToTree() const;
    /// Compact JSON text of the value ("null" for the absent node).
    std::string Dump() const;

private:
    JsonNode(std::shared_ptr<const JsonTree> root, const JsonTree* value) : root_(std::move(root)), value_(value) {}

    std::shared_ptr<const JsonTree> root_;
    const JsonTree* value_ = nullptr;
};

}  // namespace engine
