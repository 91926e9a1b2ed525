#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace json_detail {

/// The JSON text writer both `Utilities` copies share; `escapeContent` is the framework copy's
/// escaping of quotes, backslashes and control characters inside keys and strings.
std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes, bool escapeContent);

}  // namespace json_detail
