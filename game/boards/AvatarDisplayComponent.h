#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localization;
class Text;
}  // namespace engine

namespace Glyphor {

struct AvatarAsset;
class Popup_Profile;

/// One cell of the profile's avatar grid: its picture, lock, price or score needed, and the
/// buttons that buy and select it.
class AvatarDisplayComponent : public engine::Behaviour {
public:
    const AvatarAsset* myAvatarData = nullptr;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _frameImage;
    engine::Ref<engine::Text> _selectedText;
    engine::Ref<engine::Text> _scoreRequiredText;
    engine::Ref<engine::Text> _coinsRequired;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<engine::GameObject> _lockIcon;
    engine::Ref<engine::GameObject> _scoreRequirementContainer;
    engine::Ref<engine::GameObject> _unlockedContainer;
    engine::Ref<Popup_Profile> myPopup;
    engine::Localization* localization = nullptr;

    const AvatarAsset* MyAvatarData() const { return myAvatarData; }
    void SetData(const AvatarAsset* avatar, Popup_Profile* popup);
    void UnlockAvatar();
    void SelectAvatar();
    void UpdateUI();
    void OnClick();

protected:
    void Start() override;
};

/// The badge that more avatars have become reachable since the profile was last opened.
class AvatarNewIndicatorComponent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _notification;

    void UpdateUI();

protected:
    void Start() override;
    void OnEnable() override { UpdateUI(); }
};

}  // namespace Glyphor
