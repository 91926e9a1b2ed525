#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/glyphor/ClickableListItem.h"

namespace engine {
class GameObject;
class Graphic;
class Localization;
class Text;
}  // namespace engine

namespace Glyphor {

class LevelData;
class LevelPreviewText;

/// The preview's layout for levels of one letter count (scene data).
struct LevelPreviewSetting {
    int letterCount = 0;
    float radius = 0.0f;
    int fontSize = 0;
    float yPos = 0.0f;
};

/// One level of a landmark's level list: its number, a lock, and its letters on a small circle.
/// The next level to play runs the row's marking tweens.
class LevelItemUI : public ClickableListItem {
public:
    int levelNumber = 0;
    bool initialized = false;
    float defaultRadius = 0.0f;
    int defaultFontSize = 0;
    float defaultYPos = 0.0f;
    engine::Ref<engine::Text> displayNameText;
    engine::Ref<engine::GameObject> lockedIndicator;
    engine::Ref<LevelPreviewText> levelPreview;
    /// Id of the row's tweens that mark the current level.
    std::string currentLevelAnimationId;
    std::vector<LevelPreviewSetting> letterPreviewSettings;
    std::vector<engine::Ref<engine::Graphic>> coloredGraphics;
    /// Translations and the language-change event; may be null.
    engine::Localization* localization = nullptr;

    /// Shows the level; reading its letters may generate it.
    void Setup(LevelData* levelData, engine::Color packColor);

    /// True when this row was last set up as the next level to play.
    bool IsCurrentLevel() const { return isCurrent; }

private:
    void UpdateTitle();
    void OnLocalize() { UpdateTitle(); }

    bool isCurrent = false;
};

}  // namespace Glyphor
