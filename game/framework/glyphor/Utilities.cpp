#include "game/framework/glyphor/Utilities.h"

#include "game/framework/detail/JsonTextWriter.h"

namespace Glyphor {

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    return json_detail::ConvertToJsonString(data, addQuoteEscapes, false);
}

}  // namespace Glyphor
