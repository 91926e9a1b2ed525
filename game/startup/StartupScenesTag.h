#pragma once

namespace Tovo {

/// The tag of the managers and singletons kept alive across scene loads.
inline constexpr const char* KeepAliveTag = "DontDestroy";

}  // namespace Tovo
