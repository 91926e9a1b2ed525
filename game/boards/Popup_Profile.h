#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Localization;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Glyphor {

class AvatarDisplayComponent;

/// The profile popup: the current avatar, the nickname in an editable field, the global and weekly
/// scores, and a grid of avatar and flag cells to buy and select from.
class Popup_Profile : public engine::Behaviour {
public:
    engine::Ref<engine::Image> profileAvatarImage;
    engine::Ref<engine::InputField> profileNameInputField;
    engine::Ref<engine::Button> profileNameEditButton;
    engine::Ref<engine::CanvasGroup> alertCanvasGroup;
    engine::Ref<engine::Text> starsText;
    engine::Ref<engine::Text> weeklyText;
    engine::Prefab avatarCellTemplate;
    engine::Ref<engine::Transform> spawnParent;
    engine::Ref<engine::ScrollRect> _scroller;
    engine::Ref<engine::RectTransform> contentPanel;
    std::vector<engine::Ref<AvatarDisplayComponent>> spawnedObjects;
    bool bHasInit = false;
    std::string startingAvatar;
    engine::Localization* localization = nullptr;

    void InitPopup();
    void SpawnAvatars();
    void OnShow();
    void OnHide();
    void UpdateUI(bool centerScroll);
    void UpdateAvatarData();
    void UpdateSelf();
    void OnEditName();
    /// An edit ends: a name with more than white space (cleaned of control characters and cut to
    /// length) is stored; otherwise the old name comes back with an alert.
    void OnInputFieldModified(const std::string& newname);
    void ShowAlert();
    void HideAlert();
    void OnAvatarSelected() { UpdateUI(false); }

protected:
    void Start() override { InitPopup(); }

private:
    engine::Routine ScrollToTop();
};

}  // namespace Glyphor
