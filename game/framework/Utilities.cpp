#include "game/framework/Utilities.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace Glyphor {

namespace {

template <typename Number>
void AppendNumber(std::string& out, Number value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;  // 64 characters hold any 64-bit integer or shortest double.
    out.append(buffer, end);
}

void Write(const nlohmann::ordered_json& value, std::string_view quote, std::string& out) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                out += quote;
                out += it.key();
                out += quote;
                out += ':';
                Write(it.value(), quote, out);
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
                Write(element, quote, out);
            }
            out += ']';
            return;
        }
        case Type::string:
            out += quote;
            out += value.get_ref<const std::string&>();
            out += quote;
            return;
        case Type::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Type::number_integer:
            AppendNumber(out, value.get<std::int64_t>());
            return;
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
    throw std::invalid_argument("ConvertToJsonString: the tree holds a null or binary value");
}

}  // namespace

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    std::string out;
    Write(data, addQuoteEscapes ? std::string_view("\\\"") : std::string_view("\""), out);
    return out;
}

}  // namespace Glyphor
