/*
 * Serialises an ordered JSON tree to compact text, with no spaces or line breaks. Write walks the
 * tree depth first and calls itself for object values and array elements, while each call appends
 * to the same output string. The quote token and the escape flag are chosen once by the entry
 * point and passed down unchanged, so one call uses the same style at every depth. A value kind
 * with no branch of its own ends the whole conversion with an exception.
 */
#include "game/framework/detail/JsonTextWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace json_detail {

namespace {

// Formats without regard to locale; a double gets the shortest digits that read back to the same
// value, so 0.1 gives 0.1 and 1.0 gives just 1.
template <typename Number>
void AppendNumber(std::string& out, Number value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;  // 64 characters hold any 64-bit integer or shortest double.
    // to_chars writes no terminating zero, so the end pointer sets the length.
    out.append(buffer, end);
}

// The framework's copy escapes what would end or break a JSON string; the level-id copy never does.
void AppendText(std::string& out, const std::string& text, bool escapeContent) {
    if (!escapeContent) {
        out += text;
        return;
    }
    for (const char ch : text) {
        // Plain char may be signed: byte 0xC3 would then compare as -61 and fall under the 0x20
        // test below. As unsigned it is 195 and passes through as part of its UTF-8 sequence.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
}

// The quote token affects only the delimiters and escapeContent only the text between them. With
// the escaped token, a key a holding 1 is written {\"a\":1}.
void Write(const nlohmann::ordered_json& value, std::string_view quote, bool escapeContent,
           std::string& out) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                out += quote;
                AppendText(out, it.key(), escapeContent);
                out += quote;
                out += ':';
                Write(it.value(), quote, escapeContent, out);
            }
            out += '}';
            return;
        }
        case Type::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                Write(element, quote, escapeContent, out);
            }
            out += ']';
            return;
        }
        case Type::string:
            out += quote;
            AppendText(out, value.get_ref<const std::string&>(), escapeContent);
            out += quote;
            return;
        case Type::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Type::number_integer:
            AppendNumber(out, value.get<std::int64_t>());
            return;
        // Kept apart from the signed case because values above the int64 maximum would not survive
        // a read as int64.
        case Type::number_unsigned:
            AppendNumber(out, value.get<std::uint64_t>());
            return;
        case Type::number_float:
            AppendNumber(out, value.get<double>());
            return;
        case Type::null:
        case Type::binary:
        case Type::discarded:
            break;
    }
    // Reached from any depth, so a single nested null fails the whole call and the caller gets no
    // partial text.
    throw std::invalid_argument("ConvertToJsonString: the tree holds a null or binary value");
}

}  // namespace

std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes, bool escapeContent) {
    std::string out;
    Write(data, addQuoteEscapes ? std::string_view("\\\"") : std::string_view("\""), escapeContent, out);
    return out;
}

}  // namespace json_detail
