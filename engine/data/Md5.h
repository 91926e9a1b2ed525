#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Lower-case hexadecimal MD5 of the bytes as given (callers pass UTF-8 text).
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
