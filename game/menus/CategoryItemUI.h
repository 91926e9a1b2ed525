#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/glyphor/ClickableListItem.h"

namespace engine {
class GameObject;
class Graphic;
class Localization;
class Text;
}  // namespace engine

namespace Glyphor {

class CategoryInfo;
class PackInfo;

/// One landmark of the chapter list: its name, its level range and whether it is locked, to play
/// or completed.
class CategoryItemUI : public ClickableListItem {
public:
    PackInfo* packInfo = nullptr;
    CategoryInfo* categoryInfo = nullptr;
    bool initalized = false;
    engine::Ref<engine::Text> categoryNameText;
    engine::Ref<engine::Text> numberOfLevelsText;
    engine::Ref<engine::GameObject> playIcon;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> completedIcon;
    std::vector<engine::Ref<engine::Graphic>> coloredGraphics;
    /// Translations and the language-change event; may be null.
    engine::Localization* localization = nullptr;

    /// Shows the landmark; the records must outlive the row's use of them.
    void Setup(PackInfo* pack, CategoryInfo* category);

private:
    void OnLocalize();
};

}  // namespace Glyphor
