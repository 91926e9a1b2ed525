/*
 * Chooses a landmark's picture and delivers it to a callback or straight to an image. Both routes
 * prefer backgroundOverride and otherwise fall back to GetImageFromAtlas, which ends in
 * BundleJsonParser's atlas lookup. The callback runs before GetBackgroundAsync returns.
 */
#include "game/content/CategoryInfo.h"

#include "engine/core/Resources.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "game/content/BundleJsonParser.h"

namespace Glyphor {

void CategoryInfo::GetBackgroundAsync(const std::function<void(std::shared_ptr<engine::Sprite>)>& callback,
                                      bool locked) {
    std::shared_ptr<engine::Sprite> sprite;
    if (locked) {
        sprite = engine::Resources::LoadSprite("Images/Landmarks/Locked");
    } else {
        // A failed load leaves the field null, so the next unlocked call tries the atlas again.
        if (!backgroundOverride) backgroundOverride = GetImageFromAtlas();
        sprite = backgroundOverride;
    }
    if (callback) callback(std::move(sprite));
}

void CategoryInfo::SetBackgroundOnimage(engine::Image* image, bool locked) const {
    if (image == nullptr) return;
    if (locked) {
        image->SetSprite(engine::Resources::LoadSprite("Images/Landmarks/Locked"));
    } else {
        image->SetSprite(backgroundOverride ? backgroundOverride : GetImageFromAtlas());
    }
}

std::shared_ptr<engine::Sprite> CategoryInfo::GetImageFromAtlas() const {
    if (backgroundIndex < 0)
        return BundleJsonParser::GetImageFromAtlas("Images/" + bundleName, imageFileName);
    std::string atlas;
    std::string image;
    // Index 17 gives atlas "bg_3" and sprite "2", so the lookup below uses the path "Images/bg_3".
    BundleJsonParser::GetAtlasForImage(backgroundIndex, atlas, image);
    return BundleJsonParser::GetImageFromAtlas("Images/" + atlas, image);
}

}  // namespace Glyphor
