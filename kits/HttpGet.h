#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kits {

/// Fetches an http(s) URL with libcurl on the calling thread, within `timeout` (connection
/// included). Only a 2xx answer counts: anything else is nothing, with the reason in `error`.
std::optional<std::string> HttpGet(const std::string& url, std::chrono::milliseconds timeout,
                                   std::string& error);

}  // namespace kits
