/*
 * Reads answer delays from switch text or JSON, writing the result only once the input has been
 * accepted.
 */
#include "kits/KitDelay.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include <nlohmann/json.hpp>

namespace kits {

bool ParseDelayMs(std::string_view number, std::chrono::milliseconds& delay) {
    unsigned ms = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), ms);
    // The whole text must be consumed: "250ms" stops at the m and fails, as do "-5" and
    // 4294967296, which overflows 32 bits.
    if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size())
        return false;
    delay = std::chrono::milliseconds(ms);
    return true;
}

bool ReadDelayMs(const nlohmann::json& config, std::chrono::milliseconds& delay) {
    if (auto it = config.find("delayMs"); it != config.end()) {
        // 250.0 is refused because JSON stores it as a float; a missing key succeeds.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0) return false;
        delay = std::chrono::milliseconds(it->get<std::int64_t>());
    }
    return true;
}

}  // namespace kits
