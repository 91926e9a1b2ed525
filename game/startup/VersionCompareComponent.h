#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace Tovo {

/// Compares the app's version with the newest published one (`VERSION_ANDROID`): an older app
/// shows the update button at every start and, once per newly published version, a notice that
/// hides itself after 10 s.
class VersionCompareComponent : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> _updatePopup;
    engine::Ref<engine::GameObject> _updateButton;

    /// Two to four dot-separated whole numbers; nothing when the text is not one.
    static std::optional<std::vector<int>> ParseVersion(std::string_view text);
    /// 1, -1 or 0 for a newer, older or equal `a` (an absent part counts lower than any present
    /// one); nothing when either does not parse.
    static std::optional<int> CompareVersions(std::string_view a, std::string_view b);

    void CheckVersion();
    void ShowPopup();
    void HidePopup();
    void OnClickUpdate();

protected:
    void Start() override;
};

/// Writes "v" and the app's version into its label.
class VersionTextSetterComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;

protected:
    void Start() override;
};

}  // namespace Tovo
