#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/content/LevelData.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace Glyphor {

/// One landmark of the world: its reward, its levels and its background picture.
class CategoryInfo {
public:
    /// 1-based, set by whoever numbers the world.
    int32_t index = 0;
    /// Coins for completing the landmark.
    int32_t coinsAwarded = 0;
    /// The background once loaded (or set).
    std::shared_ptr<engine::Sprite> backgroundOverride;
    /// One empty slot per level; only the count is read.
    std::vector<std::string> levelFiles;
    /// Atlas and sprite of the background, used only when backgroundIndex is negative.
    std::string bundleName;
    std::string imageFileName;
    /// Picture number 0 ... 34 of the background atlases; negative: bundleName and imageFileName.
    int32_t backgroundIndex = -1;
    /// The landmark's level records, filled by whoever numbers the world.
    std::vector<std::unique_ptr<LevelData>> LevelDatas;

    /// Hands the callback the locked picture, or the background (loaded and kept on first use).
    void GetBackgroundAsync(const std::function<void(std::shared_ptr<engine::Sprite>)>& callback,
                            bool locked);
    /// Loads the background sprite from its atlas; null when it is not in the assets.
    std::shared_ptr<engine::Sprite> GetImageFromAtlas() const;
    /// Shows the locked picture, the kept background, or a freshly loaded one (not kept) on the image.
    void SetBackgroundOnimage(engine::Image* image, bool locked) const;
    void SetImageSprite(std::shared_ptr<engine::Sprite> sprite) { backgroundOverride = std::move(sprite); }
};

}  // namespace Glyphor
