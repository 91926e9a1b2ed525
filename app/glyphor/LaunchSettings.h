#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace glyphor_app {

/// The product's folder name under the user's data folder, and the environment variable that
/// names the shipped assets folder.
inline constexpr const char* kProductFolder = "glyphor";
inline constexpr const char* kAssetsEnvVar = "GLYPHOR_ASSETS_DIR";

/// The engine settings of Glyphor's programs: the product's folder and assets variable, the data
/// folder the command line gave (empty: the user's data folder) and the arguments, passed on for
/// the services' own switches.
engine::EngineSettings GameEngineSettings(std::vector<std::string> args = {}, std::string dataDir = {});

}  // namespace glyphor_app
