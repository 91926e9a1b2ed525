/*
 * Gathers the product folder, assets variable, arguments and data folder into the engine settings
 * that main builds the engine from.
 */
#include "app/glyphor/LaunchSettings.h"

#include <utility>

namespace glyphor_app {

engine::EngineSettings GameEngineSettings(std::vector<std::string> args, std::string dataDir) {
    engine::EngineSettings settings;
    settings.productFolder = kProductFolder;
    settings.assetsEnvVar = kAssetsEnvVar;
    settings.args = std::move(args);
    settings.dataDir = std::move(dataDir);
    return settings;
}

}  // namespace glyphor_app
