#pragma once

#include <chrono>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kits {

/// Reads a kit's answer delay from the text of a switch ("250"): false, leaving `delay` alone, when
/// the text is not a whole number of milliseconds.
bool ParseDelayMs(std::string_view number, std::chrono::milliseconds& delay);

/// Reads "delayMs" from a kit's JSON options when it is there: false, leaving `delay` alone, when it
/// is not a whole number of milliseconds from 0 up.
bool ReadDelayMs(const nlohmann::json& config, std::chrono::milliseconds& delay);

}  // namespace kits
