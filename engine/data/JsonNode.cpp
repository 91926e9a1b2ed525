/*
 * Gives read-only access to a JSON tree through small nodes: root_ shares ownership of the whole
 * tree and value_ points at one value inside it. Parse and FromTree make the first node, and
 * lookups hand out further nodes with the same root_, so a child outlives the node it came from. A
 * null value_ means nothing is there; lookups on it give another empty node and the As reads give
 * their fallback, so calls can be chained without checks in between.
 */
#include "engine/data/JsonNode.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Integer reads share one rule: integers must fit, floating-point values are cut towards zero and must fit.
template <typename Int>
Int ReadInteger(const JsonTree* value, Int fallback) {
    // Covers an absent value; strings, booleans, null and containers reach the default case and
    // give the fallback too, with no conversion from text.
    if (value == nullptr) return fallback;
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    switch (value->type()) {
        case JsonTree::value_t::number_integer: {
            const auto v = value->get<std::int64_t>();
            return v >= lo && v <= hi ? static_cast<Int>(v) : fallback;
        }
        // Compared as unsigned, since values above the int64 range would turn negative in a signed
        // cast. Reading 3000000000 as a 32-bit integer gives the fallback.
        case JsonTree::value_t::number_unsigned: {
            const auto v = value->get<std::uint64_t>();
            return v <= static_cast<std::uint64_t>(hi) ? static_cast<Int>(v) : fallback;
        }
        case JsonTree::value_t::number_float: {
            const double v = std::trunc(value->get<double>());
            // hi + 1 is a power of two, so the bound is exact in double where hi itself may not be.
            const double limit = std::ldexp(1.0, std::numeric_limits<Int>::digits);
            // For 32 bits the limit is 2147483648: 2147483647.9 is cut to 2147483647 and accepted,
            // while 2147483648.0 is refused. NaN fails both comparisons and gives the fallback.
            // The test must come before the cast, which is undefined for values out of range.
            return v >= -limit && v < limit ? static_cast<Int>(v) : fallback;
        }
        default:
            return fallback;
    }
}

}  // namespace

JsonNode JsonNode::Parse(std::string_view text, const JsonBounds& bounds) {
    // The bounds are tested on the raw text, so an oversized or too deeply nested one is refused
    // before any tree is built.
    if (const auto violation = JsonBoundsViolation(text, bounds)) {
        Log::Warning("[Json] Refusing JSON text: " + *violation);
        return {};
    }
    try {
        auto root = std::make_shared<const JsonTree>(JsonTree::parse(text.begin(), text.end()));
        // Taken before the move, because root is empty once it has been moved from. The pointer
        // stays valid as the tree remains in the same shared allocation.
        const JsonTree* value = root.get();
        return JsonNode(std::move(root), value);
    } catch (const std::exception& e) {
        // Malformed text ends here: the caller gets an empty node instead of an exception.
        std::string line = "[Json] Could not parse JSON text: ";
        line += e.what();
        Log::Warning(line);
        return {};
    }
}

JsonNode JsonNode::FromTree(JsonTree tree) {
    auto root = std::make_shared<const JsonTree>(std::move(tree));
    const JsonTree* value = root.get();
    return JsonNode(std::move(root), value);
}

// True for an absent value as well as an explicit JSON null; Has tells the two apart for an
// object's key.
bool JsonNode::IsNull() const { return value_ == nullptr || value_->is_null(); }
bool JsonNode::IsObject() const { return value_ != nullptr && value_->is_object(); }
bool JsonNode::IsArray() const { return value_ != nullptr && value_->is_array(); }
bool JsonNode::IsString() const { return value_ != nullptr && value_->is_string(); }
bool JsonNode::IsNumber() const { return value_ != nullptr && value_->is_number(); }
bool JsonNode::IsBool() const { return value_ != nullptr && value_->is_boolean(); }

JsonNode JsonNode::operator[](std::string_view key) const {
    // Tested first because find is meant for objects; any other type gives an empty node. A key
    // holding null gives a node that points at that null.
    if (!IsObject()) return {};
    const auto it = value_->find(std::string(key));
    if (it == value_->end()) return {};
    return JsonNode(root_, &*it);
}

JsonNode JsonNode::operator[](std::size_t index) const {
    // An index past the end gives an empty node, as does a value that is not an array.
    if (!IsArray() || index >= value_->size()) return {};
    return JsonNode(root_, &(*value_)[index]);
}

bool JsonNode::Has(std::string_view key) const { return IsObject() && value_->contains(std::string(key)); }

// Strings, numbers and absent values count as 0, unlike the library's own size, which is 1 for a
// plain value.
std::size_t JsonNode::Size() const { return IsArray() || IsObject() ? value_->size() : 0; }

std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> out;
    if (!IsArray()) return out;
    out.reserve(value_->size());
    // Each element shares root_, so the returned nodes stay usable after this node is gone.
    for (const JsonTree& element : *value_) out.push_back(JsonNode(root_, &element));
    return out;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> out;
    if (!IsObject()) return out;
    out.reserve(value_->size());
    for (auto it = value_->begin(); it != value_->end(); ++it) out.emplace_back(it.key(), JsonNode(root_, &*it));
    return out;
}

std::string JsonNode::AsString(std::string_view fallback) const {
    if (!IsString()) return std::string(fallback);
    return value_->get_ref<const std::string&>();
}

std::int32_t JsonNode::AsInt(std::int32_t fallback) const { return ReadInteger<std::int32_t>(value_, fallback); }

std::int64_t JsonNode::AsInt64(std::int64_t fallback) const { return ReadInteger<std::int64_t>(value_, fallback); }

double JsonNode::AsDouble(double fallback) const { return IsNumber() ? value_->get<double>() : fallback; }

float JsonNode::AsFloat(float fallback) const {
    if (!IsNumber()) return fallback;
    const double v = value_->get<double>();
    // Narrowing a double beyond the float range is refused rather than turned into infinity; 1e39
    // gives the fallback. Precision may still be lost within the range.
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return fallback;
    return static_cast<float>(v);
}

bool JsonNode::AsBool(bool fallback) const { return IsBool() ? value_->get<bool>() : fallback; }

// Copies the whole subtree, so changing the result leaves the shared tree as it was.
JsonTree JsonNode::ToTree() const { return value_ != nullptr ? *value_ : JsonTree(); }

std::string JsonNode::Dump() const { return value_ != nullptr ? DumpJson(*value_) : "null"; }

}  // namespace engine
