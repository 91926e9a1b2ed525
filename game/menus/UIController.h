#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/SingletonComponent.h"
#include "game/puzzle/GameplayEvents.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Localization;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace Glyphor {

class CategoryInfo;
class ObjectPool;
class PackInfo;

/// The menus' controller: the chapter list with its landmarks, a landmark's level list, the home
/// play button, the top bar, the screen background, the global score, the hint prices, the
/// reward machine's lock, the first run and the count of started levels for the rate prompt.
class UIController : public SingletonComponent<UIController> {
public:
    // Scene values.
    engine::Ref<engine::Text> gamePointsText;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<engine::Image> backgroundImage;
    float backgroundFadeDuration = 0.35f;
    /// Row templates: a `PackItemUI`, a `CategoryItemUI` and a `LevelItemUI` on their objects.
    engine::Prefab packItemTemplate;
    engine::Prefab categoryItemTemplate;
    engine::Prefab levelItemTemplate;
    engine::Ref<engine::Transform> packListContainer;
    engine::Ref<engine::Transform> levelListContainer;
    engine::Ref<engine::Text> coinsPerHintText;
    engine::Ref<engine::Text> coinsPerMultiHintText;
    engine::Ref<engine::Text> coinsPerTargetHintText;
    engine::Ref<engine::Text> coinsPerRewardedAd;
    engine::Color hintSelectIconNormalColor = engine::Color::white();
    engine::Color hintSelectIconActiveColor = engine::Color::white();
    engine::Ref<engine::Image> hintSelectIcon;
    engine::Ref<engine::GameObject> hintSelectOverlay;
    engine::Ref<engine::GameObject> topBarBackButton;
    engine::Ref<engine::Text> topBarPackText;
    engine::Ref<engine::Text> topBarCategoryText;
    engine::Ref<engine::Text> topBarLevelText;
    float topBarAnimDuration = 0.35f;
    engine::Ref<engine::CanvasGroup> rewardMachineButton;
    engine::Ref<engine::GameObject> rewardMachineLockContainer;
    engine::Ref<engine::Text> rewardMachineLockCounterText;
    /// Translations and the language-change event; may be null.
    engine::Localization* localization = nullptr;
    /// Set by the start-up when the device language has no content of its own.
    bool unidentifiedLanguage = false;
    /// The rate prompt; nothing is offered without one.
    std::function<void()> rateApp;

    // Run-time state.
    std::unique_ptr<ObjectPool> packItemUIPool;
    std::unique_ptr<ObjectPool> categoryItemUIPool;
    std::unique_ptr<ObjectPool> levelItemUIPool;
    PackInfo* selectedPackInfo = nullptr;
    CategoryInfo* selectedCategoryInfo = nullptr;
    engine::Ref<engine::Image> backgroundCopy;
    bool initShownLanguages = false;

    UIController();
    ~UIController() override;

    /// At every level start.
    void OnNewLevelStarted();
    /// The play button's label and the reward machine's lock.
    void UpdateUI();
    /// The target-hint button's look while the player picks a cell.
    void UpdatePlayerSelectingHint();
    /// After a cloud copy replaced the save.
    void UpdateFromSave();
    /// The home play button: the next level to play.
    void OnMainScreenPlayClicked();
    /// Builds the chapter list.
    void UpdatePackListUI();
    void UpdatePackListItems();
    void UpdateLevelListItems();
    void OnCategorySelected(PackInfo* pack, int categoryIndex);
    void OnLevelSelected(int index, const std::any& data);
    void CheckFirstRun();
    void OnOpenRateApp();
    void UpdateRewardMachineLock();
    /// Words still to find before the reward machine opens (0 or less: open).
    static int RewardMachineWordsMissing();
    /// Cross-fades the background to the sprite.
    void SetBackground(std::shared_ptr<engine::Sprite> sprite);
    /// The home screen's background.
    std::shared_ptr<engine::Sprite> GetMainBGSprite() const;

    void OnScreenShowing(std::string screenId);
    void OnSwitchingScreens(std::string fromScreenId, std::string toScreenId);

protected:
    void Start() override;

private:
    void OnLocalize() { UpdateUI(); }
    void OnGamePlayEvent(GameplayEvents eventName, const std::any& args);
    void RequestBackground(CategoryInfo* category);
    void UpdatePlayButton();
    void Fade(engine::GameObject* object, float from, float to);
    /// The top bar's part of entering the game screen, once the level has loaded.
    void EnterGame(std::string fromScreenId, std::string toScreenId);
    engine::Routine WaitForLevelThenSwitch(std::string fromScreenId, std::string toScreenId);
    std::string Translate(const std::string& term) const;
};

}  // namespace Glyphor
