#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Localization;
class Text;
class Transform;
}  // namespace engine

namespace Glyphor {

/// The week-reward popup ("weekRewards"): shows and pays, once, the coins and stars of the class and
/// place the player was last shown before the week ended.
class Popup_WeekRewards : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _tierText;
    engine::Ref<engine::Text> _rankText;
    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::Text> _starsText;
    /// One picture per place, the first also where the coin flight starts.
    std::vector<engine::Ref<engine::GameObject>> _rewardImages;
    std::vector<engine::Ref<engine::GameObject>> _medalImages;
    engine::Ref<engine::Button> _claimButton;
    engine::Localization* localization = nullptr;
    int coins = 0;
    int stars = 0;

    void OnShow() { UpdateUI(); }
    void OnHide() {}
    void OnLocalize() { UpdateUI(); }
    void UpdateUI();
    /// Pays what is owed and forgets it: a second press pays nothing.
    void OnClaimButton();
    void SetRewardImage(int pos);
    void SetMedalmage(int pos);

protected:
    void Start() override;
    void OnDestroy() override;
};

/// The new-class popup ("tierRewards"): shows and pays, once, the coins of a class newly reached.
class Popup_TierReward : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _tierText;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Transform> _coinSpawn;
    engine::Localization* localization = nullptr;

    void OnShow() { UpdateUI(); }
    void OnHide() {}
    void OnLocalize() { UpdateUI(); }
    void UpdateUI();
    void OnClaimButton();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Glyphor
