#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace glyphor_app {

/// The product's folder name under the user's data folder, and the environment variable that
/// names the shipped assets folder.
inline constexpr const char* kProductFolder = "glyphor";
inline constexpr const char* kAssetsEnvVar = "GLYPHOR_ASSETS_DIR";

/// The engine settings of Glyphor's programs: the product's folder and assets variable, and the
/// data folder given on the command line ("--data-dir DIR" or "--data-dir=DIR"; the first wins),
/// else the user's data folder. Other arguments are left to the caller.
engine::EngineSettings EngineSettingsFromArgs(const std::vector<std::string>& args);

}  // namespace glyphor_app
