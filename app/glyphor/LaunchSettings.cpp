#include "app/glyphor/LaunchSettings.h"

namespace glyphor_app {

engine::EngineSettings EngineSettingsFromArgs(const std::vector<std::string>& args) {
    engine::EngineSettings settings;
    settings.productFolder = kProductFolder;
    settings.assetsEnvVar = kAssetsEnvVar;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data-dir" && i + 1 < args.size()) {
            settings.dataDir = args[i + 1];
            break;
        }
        if (a.rfind("--data-dir=", 0) == 0 && a.size() > 11) {
            settings.dataDir = a.substr(11);
            break;
        }
    }
    return settings;
}

}  // namespace glyphor_app
