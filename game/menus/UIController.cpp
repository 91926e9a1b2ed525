/*
 * Drives the menus from game state and screen changes. Start builds the row pools, fills the fixed
 * texts and subscribes to screen, language and gameplay events; from then on those events and the
 * row taps do the work. A tap on a landmark stores the selected chapter and landmark, which the
 * level list, the top bar and the level start all read. A level that becomes active overwrites
 * that selection. Entering the game screen finishes only when the level's data is there, so it may
 * wait in a routine.
 */
#include "game/menus/UIController.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/PackInfo.h"
#include "game/framework/zentu/UIAnimation.h"
#include "game/framework/glyphor/ObjectPool.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/glyphor/UIAnimation.h"
#include "game/menus/CategoryItemUI.h"
#include "game/menus/LevelItemUI.h"
#include "game/menus/PackItemUI.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
GameController* TheGameController() { return GameController::Instance(); }
zentu::ScreenManager* TheScreenManager() { return zentu::ScreenManager::Instance(); }
zentu::PopupManager* ThePopupManager() { return zentu::PopupManager::Instance(); }

// Does nothing when the scene has no screen manager.
void ShowScreen(std::string_view id) {
    if (zentu::ScreenManager* screens = TheScreenManager()) screens->Show(id);
}

void ShowPopup(std::string_view id) {
    if (zentu::PopupManager* popups = ThePopupManager()) popups->Show(id);
}

}  // namespace

using Tovo::Firebase_RemoteConfig;

namespace {

// A missing controller counts as not completed, so the play button stays visible.
bool LastLevelCompleted() {
    const GameController* controller = TheGameController();
    return controller != nullptr && controller->IsLastLevelInGameCompleted();
}

}  // namespace

UIController::UIController() = default;
// Defined here because the pools are unique_ptrs to ObjectPool, which the header only
// forward-declares; destroying them needs the complete type.
UIController::~UIController() = default;

std::string UIController::Translate(const std::string& term) const {
    return TranslateTerm(localization, term);
}

void UIController::Start() {
    // Without a template there is no pool, and the list methods check for that before they use
    // one.
    auto makePool = [this](const engine::Prefab& prefab,
                           const char* containerName) -> std::unique_ptr<ObjectPool> {
        if (!prefab) return nullptr;
        engine::Transform* container = ObjectPool::CreatePoolContainer(transform(), containerName);
        return std::make_unique<ObjectPool>(prefab, 1, container);
    };
    packItemUIPool = makePool(packItemTemplate, "pack_item_pool_container");
    categoryItemUIPool = makePool(categoryItemTemplate, "category_item_pool_container");
    levelItemUIPool = makePool(levelItemTemplate, "level_item_pool_container");

    GameController* controller = TheGameController();
    // A level may already be active when the menus start; taking over its chapter and landmark
    // gives the lists and top bar a selection without a tap.
    if (controller != nullptr && controller->CurrentActiveLevel) {
        selectedPackInfo = controller->CurrentActiveLevel->packInfo;
        selectedCategoryInfo = controller->CurrentActiveLevel->categoryInfo;
    }
    // The prices below are written once, here; the score is written again by UpdateFromSave and
    // OnScreenShowing.
    SetText(gamePointsText, std::to_string(GameController::GamePoints()));
    SetText(coinsPerHintText, std::to_string(GameController::CoinCostPerHint()));
    SetText(coinsPerMultiHintText, std::to_string(GameController::CoinCostPerMultiHint()));
    SetText(coinsPerTargetHintText, std::to_string(GameController::CoinCostPerTargetHint()));
    SetText(coinsPerRewardedAd, GainText(Firebase_RemoteConfig::CoinsAdAmount));
    UpdateUI();
    UpdatePlayButton();

    if (zentu::ScreenManager* screens = TheScreenManager()) {
        screens->OnShowingScreen.Add(this, &UIController::OnScreenShowing);
        screens->OnSwitchingScreens.Add(this, &UIController::OnSwitchingScreens);
    }
    // With auto start on, the language popup is left to CheckFirstRun, which can show it on the
    // first run alone. With it off, the popup opens here on each start whose language is
    // unidentified.
    if (Firebase_RemoteConfig::AutoStartOnFirstRun) {
        Invoke("CheckFirstRun", 0.15f, &UIController::CheckFirstRun);
    } else if (unidentifiedLanguage) {
        initShownLanguages = true;
        ShowPopup(PopupIds::Languages);
    }
    if (localization != nullptr) localization->OnLocalize.Add(this, &UIController::OnLocalize);
    GameplayEventStream::OnGameplayAction.Add(this, &UIController::OnGamePlayEvent);
}

void UIController::CheckFirstRun() {
    // A missing key reads as true, so a fresh save counts as the first run. The flag is cleared
    // before the level starts, and later calls return here.
    if (!PlayerPrefsTovo::GetBool(SaveContainer::UIController_FirstRun, true)) return;
    PlayerPrefsTovo::SetBool(SaveContainer::UIController_FirstRun, false);
    OnMainScreenPlayClicked();
    // The popup is requested after the game screen, and initShownLanguages keeps it from being
    // requested twice by the start-up.
    if ((unidentifiedLanguage || Firebase_RemoteConfig::ForceLanguagePopup) && !initShownLanguages) {
        initShownLanguages = true;
        ShowPopup(PopupIds::Languages);
    }
}

void UIController::OnMainScreenPlayClicked() {
    if (GameController* controller = TheGameController()) {
        // The level after the last completed one: with 7 completed, level 8 starts. It is started
        // before the screen is shown because EnterGame looks for the active level; if its data is
        // not there yet, EnterGame waits.
        controller->StartLevel(GameController::LastCompletedLevelNumber() + 1);
    }
    ShowScreen(ScreenIds::Game);
}

void UIController::UpdateUI() {
    // After the last level there is no next number to show. The label is left alone, and
    // UpdatePlayButton hides the button.
    if (!LastLevelCompleted()) {
        SetText(playButtonText,
                TranslateTerm(localization, "Main/LevelX",
                              std::to_string(GameController::LastCompletedLevelNumber() + 1)));
    }
    UpdateRewardMachineLock();
}

int UIController::RewardMachineWordsMissing() {
    // Found and extra words both count. With a threshold of 100, 60 found and 15 extra leave 25
    // missing; 90 found and 20 extra give -10, which is returned as 0. The subtraction is done in
    // long long so that int operands cannot overflow it.
    const long long missing = static_cast<long long>(Firebase_RemoteConfig::RewardMachine_Show_Words) -
                              PlayerProfile::WordsFound() - PlayerProfile::ExtraWordsFound();
    return missing < 0 ? 0 : static_cast<int>(missing);
}

void UIController::UpdateRewardMachineLock() {
    const int remaining = RewardMachineWordsMissing();
    const bool open = remaining <= 0;
    if (rewardMachineButton) {
        rewardMachineButton->SetAlpha(open ? 1.0f : 0.5f);
        // While locked the button is half transparent and lets touches pass through it.
        rewardMachineButton->blocksRaycasts = open;
    }
    // The counter is written only while locked; once open its container is hidden, so an old
    // number does not show.
    if (!open) SetText(rewardMachineLockCounterText, std::to_string(remaining));
    SetShown(rewardMachineLockContainer.Get(), !open);
}

void UIController::UpdatePlayButton() {
    SetShown(playButton.Get(), !LastLevelCompleted());
}

// UpdateUI covers the play label and the machine's lock but not the score or the play button's
// visibility, so both are refreshed separately.
void UIController::UpdateFromSave() {
    UpdateUI();
    SetText(gamePointsText, std::to_string(GameController::GamePoints()));
    UpdatePlayButton();
}

void UIController::UpdatePlayerSelectingHint() {
    const GameController* controller = TheGameController();
    // No controller means no selection in progress, which gives the normal icon colour and hides
    // the overlay.
    const bool selecting = controller != nullptr && controller->PlayerSelectingHint;
    if (hintSelectIcon)
        hintSelectIcon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    SetShown(hintSelectOverlay.Get(), selecting);
}

void UIController::UpdatePackListUI() {
    UpdatePackListItems();
}

void UIController::UpdatePackListItems() {
    // Both pools are emptied before the checks below, so a list without chapters ends up empty
    // instead of keeping old rows. The landmark rows go back as well, since each Setup below takes
    // its rows from that same shared pool.
    if (packItemUIPool) packItemUIPool->ReturnAllObjectsToPool();
    if (categoryItemUIPool) categoryItemUIPool->ReturnAllObjectsToPool();
    GameController* controller = TheGameController();
    if (controller == nullptr || controller->packInfos.empty() || !packItemUIPool || !categoryItemUIPool)
        return;
    for (const std::unique_ptr<PackInfo>& pack : controller->packInfos) {
        auto* row = packItemUIPool->GetObject<PackItemUI>(packListContainer.Get());
        if (row == nullptr) continue;
        row->localization = localization;
        row->Setup(pack.get(), *categoryItemUIPool);
        engine::Ref<UIController> self = this;
        // Assigned on every rebuild, which replaces the handler a reused row still carries.
        row->OnCategorySelected = [self](PackInfo* chosen, int index) {
            if (self) self->OnCategorySelected(chosen, index);
        };
    }
}

void UIController::OnCategorySelected(PackInfo* pack, int categoryIndex) {
    // The selection is stored first because UpdateLevelListItems and, during the screen switch,
    // the top bar read it.
    selectedPackInfo = pack;
    // An index outside the chapter's landmarks selects none: with 3 landmarks, 0 to 2 are valid
    // and 3 gives null. The background then stays as it is and the level list is left empty.
    selectedCategoryInfo = pack != nullptr && categoryIndex >= 0 &&
                                   static_cast<std::size_t>(categoryIndex) < pack->categoryInfos.size()
                               ? pack->categoryInfos[static_cast<std::size_t>(categoryIndex)].get()
                               : nullptr;
    RequestBackground(selectedCategoryInfo);
    UpdateLevelListItems();
    ShowScreen(ScreenIds::Level);
}

void UIController::UpdateLevelListItems() {
    if (!levelItemUIPool) return;
    levelItemUIPool->ReturnAllObjectsToPool();
    // The old rows have already gone back to the pool, so an event chapter or a missing selection
    // shows an empty list.
    if (selectedPackInfo == nullptr || selectedCategoryInfo == nullptr || selectedPackInfo->IsEvent) return;
    for (std::size_t i = 0; i < selectedCategoryInfo->LevelDatas.size(); ++i) {
        auto* row = levelItemUIPool->GetObject<LevelItemUI>(levelListContainer.Get());
        if (row == nullptr) continue;
        row->localization = localization;
        row->Setup(selectedCategoryInfo->LevelDatas[i].get(), selectedPackInfo->color);
        // This position in LevelDatas comes back through the tap and is what OnLevelSelected
        // passes to StartLevel.
        row->Index = static_cast<int>(i);
        engine::Ref<UIController> self = this;
        row->OnListItemClicked = [self](int index, const std::any& data) {
            if (self) self->OnLevelSelected(index, data);
        };
    }
}

// Only the index is taken from the row; chapter and landmark come from the stored selection, so
// the selection must still be the one the list was built from.
void UIController::OnLevelSelected(int index, const std::any&) {
    if (GameController* controller = TheGameController()) {
        controller->StartLevel(selectedPackInfo, selectedCategoryInfo, index);
    }
    ShowScreen(ScreenIds::Game);
}

void UIController::OnNewLevelStarted() {
    GameController* controller = TheGameController();
    if (controller != nullptr && controller->CurrentActiveLevel) {
        const ActiveLevel& level = *controller->CurrentActiveLevel;
        // Levels can also start from the play button, without a tap in the lists, so the selection
        // is brought in line with the level actually running.
        selectedPackInfo = level.packInfo;
        selectedCategoryInfo = level.categoryInfo;
        // While the level data is absent the label keeps its old text; EnterGame writes it once
        // the data is there.
        if (level.levelData != nullptr) {
            SetText(topBarLevelText, TranslateTerm(localization, "Main/LevelX",
                                                   std::to_string(level.levelData->GameLevelNumber)));
        }
        RequestBackground(level.categoryInfo);
    }
    UpdateUI();
    const int started = PlayerPrefsTovo::GetInt(SaveContainer::UIController_GamesStarted, 0);
    PlayerPrefsTovo::SetInt(SaveContainer::UIController_GamesStarted, started + 1);
    // The comparison uses the count before this start. With a limit of 5, the first five starts
    // see 0 to 4 and the sixth sees 5 and calls the prompt, as does every later start while the
    // limit stands.
    if (started >= Firebase_RemoteConfig::LevelsStartedForRateApp) OnOpenRateApp();
}

void UIController::OnOpenRateApp() {
    if (rateApp) rateApp();
}

void UIController::OnGamePlayEvent(GameplayEvents eventName, const std::any&) {
    // These two events concern the words that RewardMachineWordsMissing counts; other events leave
    // the lock as it is.
    if (eventName == GameplayEvents::WORD_FOUND || eventName == GameplayEvents::WORD_FOUND_EXTRA)
        UpdateRewardMachineLock();
}

void UIController::RequestBackground(CategoryInfo* category) {
    if (category == nullptr) return;
    engine::Ref<UIController> self = this;
    category->GetBackgroundAsync(
        [self](std::shared_ptr<engine::Sprite> sprite) {
            // The sprite is delivered through a callback, so the controller is tested again at
            // that point. A null sprite leaves the current background in place.
            if (self && sprite) self->SetBackground(std::move(sprite));
        },
        false);
}

void UIController::SetBackground(std::shared_ptr<engine::Sprite> sprite) {
    if (!backgroundImage || !sprite) return;
    // Once the copy exists it is the front layer, so its sprite is the one the player sees.
    engine::Image* visible = backgroundCopy ? backgroundCopy.Get() : backgroundImage.Get();
    // Asking for the sprite already shown returns here, so coming back to a screen with the same
    // picture does not restart the fade.
    if (visible->GetSprite() == sprite) return;
    if (!backgroundCopy) {
        // The first change creates a child of the background image. Anchors from 0 to 1 with zero
        // offsets stretch it over its parent, and the parent's own sprite serves as the old
        // picture under the fade.
        engine::GameObject* copy =
            engine::GameObject::Create(backgroundImage->name() + "_copy", backgroundImage->transform());
        auto* rect = copy->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        backgroundCopy = copy->AddComponent<engine::Image>();
    } else {
        // The back layer takes over the picture shown so far. With A behind and B in front, a
        // request for C puts B behind and C in front, so C fades in over B.
        backgroundImage->SetSprite(backgroundCopy->GetSprite());
    }
    backgroundCopy->SetSprite(std::move(sprite));
    // The front layer goes from transparent to opaque white, which ends with the sprite in its own
    // colours.
    zentu::UIAnimation* fade = zentu::UIAnimation::Color(backgroundCopy.Get(), engine::Color{1, 1, 1, 0},
                                                         engine::Color{1, 1, 1, 1}, backgroundFadeDuration);
    if (fade != nullptr) {
        fade->startOnFirstFrame = true;
        fade->Play();
    }
}

std::shared_ptr<engine::Sprite> UIController::GetMainBGSprite() const {
    // Unless the static background is configured, the picture comes from the landmark of the last
    // completed level. A missing controller, landmark or atlas image falls through to the
    // configured sprite below.
    if (!Firebase_RemoteConfig::BG_MAIN_STATIC) {
        GameController* controller = TheGameController();
        CategoryInfo* category =
            controller != nullptr
                ? controller->GetCategoryInfoForLevelNumber(GameController::LastCompletedLevelNumber())
                : nullptr;
        if (category != nullptr) {
            if (std::shared_ptr<engine::Sprite> sprite = category->GetImageFromAtlas()) return sprite;
        }
    }
    return BundleJsonParser::GetImageFromAtlas("Images/" + Firebase_RemoteConfig::BG_MAIN_ATLAS,
                                               Firebase_RemoteConfig::BG_MAIN_NAME);
}

void UIController::OnScreenShowing(std::string screenId) {
    const zentu::ScreenManager* screens = TheScreenManager();
    // The home id is taken from the manager when there is one; the constant stands in otherwise.
    const std::string home = screens != nullptr ? screens->HomeScreenId() : ScreenIds::Home;
    // The home and chapter screens share the main background. Other screens keep the current one,
    // such as the landmark picture requested in OnCategorySelected.
    if (screenId != home && screenId != ScreenIds::Pack) return;
    SetBackground(GetMainBGSprite());
    SetText(gamePointsText, std::to_string(GameController::GamePoints()));
    UpdatePlayButton();
}

void UIController::Fade(engine::GameObject* object, float from, float to) {
    if (object == nullptr) return;
    zentu::UIAnimation* fade = zentu::UIAnimation::Alpha(object, from, to, topBarAnimDuration);
    if (fade == nullptr) return;
    fade->style = zentu::UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->Play();
}

void UIController::OnSwitchingScreens(std::string fromScreenId, std::string toScreenId) {
    if (fromScreenId == ScreenIds::Game && topBarBackButton) {
        Fade(topBarBackButton.Get(), 1.0f, 0.0f);
        // The button stays in the scene at zero alpha, so its touches are switched off here;
        // EnterGame switches them on again.
        if (auto* group = topBarBackButton->GetComponent<engine::CanvasGroup>())
            group->blocksRaycasts = false;
    }
    if (toScreenId == ScreenIds::Level) {
        // The texts are written before the fade-in starts, from the selection stored by the tap or
        // by the running level.
        if (selectedPackInfo != nullptr) {
            SetText(topBarPackText,
                    Translate("Main/Chapter") + " " + std::to_string(selectedPackInfo->packIndex));
        }
        if (selectedCategoryInfo != nullptr) {
            SetText(topBarCategoryText,
                    TranslateTerm(localization, "Main/GroupX", std::to_string(selectedCategoryInfo->index)));
        }
        if (topBarPackText) Fade(topBarPackText->gameObject(), 0.0f, 1.0f);
        if (topBarCategoryText) Fade(topBarCategoryText->gameObject(), 0.0f, 1.0f);
    } else if (fromScreenId == ScreenIds::Level) {
        if (topBarPackText) Fade(topBarPackText->gameObject(), 1.0f, 0.0f);
        if (topBarCategoryText) Fade(topBarCategoryText->gameObject(), 1.0f, 0.0f);
    }
    if (toScreenId == ScreenIds::Game) {
        EnterGame(std::move(fromScreenId), std::move(toScreenId));
    } else if (fromScreenId == ScreenIds::Game) {
        if (topBarLevelText) Fade(topBarLevelText->gameObject(), 1.0f, 0.0f);
    }
}

void UIController::EnterGame(std::string fromScreenId, std::string toScreenId) {
    GameController* controller = TheGameController();
    if (controller == nullptr || !controller->CurrentActiveLevel ||
        controller->CurrentActiveLevel->levelData == nullptr) {
        // Nothing in the top bar has been touched yet, so the routine can simply call this method
        // again once the data exists. The ids are moved into it because it outlives this call.
        StartRoutine(WaitForLevelThenSwitch(std::move(fromScreenId), std::move(toScreenId)));
        return;
    }
    if (topBarBackButton) {
        Fade(topBarBackButton.Get(), 0.0f, 1.0f);
        if (auto* group = topBarBackButton->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = true;
    }
    SetText(topBarLevelText,
            TranslateTerm(localization, "Main/LevelX",
                          std::to_string(controller->CurrentActiveLevel->levelData->GameLevelNumber)));
    if (topBarLevelText) Fade(topBarLevelText->gameObject(), 0.0f, 1.0f);
}

// The ids are taken by value so that they live in the routine's own frame while it is suspended.
engine::Routine UIController::WaitForLevelThenSwitch(std::string fromScreenId, std::string toScreenId) {
    co_await engine::WaitUntil{[] {
        const GameController* controller = TheGameController();
        return controller != nullptr && controller->CurrentActiveLevel &&
               controller->CurrentActiveLevel->levelData != nullptr;
    }};
    // EnterGame repeats the check itself, so it would start another wait if the level were gone
    // again.
    EnterGame(std::move(fromScreenId), std::move(toScreenId));
}

}  // namespace Glyphor
