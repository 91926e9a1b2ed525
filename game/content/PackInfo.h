#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/CategoryInfo.h"

namespace Glyphor {

/// One world (a country of the map) and its landmarks.
class PackInfo {
public:
    /// 1-based, set by whoever numbers the world; 0 in a fresh skeleton.
    int32_t packIndex = 0;
    engine::Color color = engine::Color::white();
    std::vector<std::unique_ptr<CategoryInfo>> categoryInfos;
    bool IsEvent = false;
    std::string bundleName;
};

}  // namespace Glyphor
