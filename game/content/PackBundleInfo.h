#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Glyphor {

/// One landmark of the pack JSON, and of a computed world.
struct CategoryBundleInfo {
    int32_t LevelCount = 45;
    int32_t CoinReward = 5;
};

/// One world (country) of the pack JSON, and of a computed world.
struct PackBundleInfo {
    std::string bundleName;
    engine::Color color = engine::Color::white();
    std::vector<CategoryBundleInfo> categoryInfos;
};

/// The pack JSON resource: {"PackBundleInfos":[{"bundleName", "color":{r,g,b,a}, "categoryInfos":
/// [{"LevelCount", "CoinReward"}]}]}. Absent members take the defaults above.
struct PackBundleInfo_List {
    std::vector<PackBundleInfo> PackBundleInfos;

    /// Nothing when the text is not a JSON object or has no "PackBundleInfos" list.
    static std::optional<PackBundleInfo_List> FromJson(std::string_view text);
    /// The compact JSON text FromJson reads, members in the order above.
    std::string ToJson() const;
};

}  // namespace Glyphor
