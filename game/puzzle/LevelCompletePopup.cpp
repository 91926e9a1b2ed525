/*
 * Fills the level-complete popup from its packed input, runs the progress and coin animation, and
 * answers with the player's choice. OnShowing reads the input, sets the texts and starts Animate,
 * which fills the bar and then flies the coins. In the double reward flow, owedExtraCoins and
 * owesChapterReward record what has not been paid yet. A step that pays or hands over a reward
 * clears its record first, so Close and OnHiding can both call CreditOwed without paying twice.
 */
#include "game/puzzle/LevelCompletePopup.h"

#include <algorithm>
#include <any>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/PackInfo.h"
#include "game/framework/PopupManager.h"
#include "game/framework/TimerComponent.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

using Tovo::Firebase_RemoteConfig;

void LevelCompletePopup::OnShowing(const zentu::PopupData& inData) {
    CheckBoardsFeature();
    Popup::OnShowing(inData);
    AdjustScreen();
    // Cleared before the input is read, so an opening with unreadable input owes nothing from an
    // earlier one.
    owedExtraCoins = 0;
    owesChapterReward = false;

    const std::optional<LevelCompletePopupInput> read = LevelCompletePopupInput::Read(inData);
    if (!read) {
        // Nothing to show, but the player must still be able to go on.
        EnableInput();
        return;
    }
    const LevelCompletePopupInput& in = *read;
    const bool doubleFlow = Firebase_RemoteConfig::REWARD_FLOW_DOUBLE;
    // A chapter reward offer is still to come, so the play button and the countdown wait until
    // that offer closes or turns out to be unavailable.
    if (doubleFlow && in.landmarkCoins > 0) {
        DisableInput();
    } else {
        EnableInput();
    }
    if (doubleFlow) {
        // Recorded before the animation starts, so a close at any point of it still pays these
        // coins.
        owedExtraCoins = std::max(in.extraCoins, 0);
        owesChapterReward = in.landmarkCoins > 0;
    }

    // Read refuses a null levelData, so this needs no check. The category and pack records may
    // still be null, and the lines below fall back to the level's own indices plus one.
    LevelData& level = *in.level.levelData;
    LoadCategoryBackground(in.level.categoryInfo, backgroundImage);
    const int packIndex = in.level.packInfo != nullptr ? in.level.packInfo->packIndex : level.PackIndex + 1;
    SetText(packNameText, TranslateTerm(localization, "Main/Chapter") + " " + std::to_string(packIndex));
    SetText(levelText,
            TranslateTerm(localization, "Main/LevelCompleted", std::to_string(level.GameLevelNumber)));
    SetText(gamePointsText, GainText(in.pointsAwarded));
    SetText(gameWeekPointsText, GainText(in.weeklyAwarded));
    SetText(nextLevelButtonText, in.isLastLevel ? TranslateTerm(localization, "Main/Home")
                                                : TranslateTerm(localization, "Main/LevelX",
                                                                std::to_string(level.GameLevelNumber + 1)));
    ShowObject(categoryCoinPrizeIcon, true);
    ShowObject(extraWordsCoinMarker, true);

    // A replayed level shows no progress or extra-word rows and starts no animation.
    if (in.alreadyCompleted) {
        ShowProgressRows(categoryText, categoryProgressSlider, extraWordsText, extraWordsContainer.Get(),
                         false, false);
        return;
    }
    ShowProgressRows(categoryText, categoryProgressSlider, extraWordsText, extraWordsContainer.Get(), true,
                     in.extraCoins > 0);

    const int landmarkIndex =
        in.level.categoryInfo != nullptr ? in.level.categoryInfo->index : level.CategoryIndex + 1;
    const int count =
        in.level.categoryInfo != nullptr ? static_cast<int>(in.level.categoryInfo->LevelDatas.size()) : 0;
    SetText(categoryText, TranslateTerm(localization, "Main/Group") + " " + std::to_string(landmarkIndex) +
                              " - " + std::to_string(level.CategoryLevelNumber) + " / " +
                              std::to_string(count));
    SetText(extraWordsText, TranslateTerm(localization, "Main/ExtraWords", std::to_string(in.extraCoins)));
    // Without a category the count is 0, and the floor of 1 avoids a division by zero. For level 3
    // of 10 the bar runs from fraction 0.2 to 0.3, which ProgressFill turns into 0.276 and 0.3665.
    const float n = static_cast<float>(std::max(count, 1));
    const float from =
        LevelCompletePopupInput::ProgressFill(static_cast<float>(level.CategoryLevelNumber - 1) / n);
    const float to = LevelCompletePopupInput::ProgressFill(static_cast<float>(level.CategoryLevelNumber) / n);
    if (categoryProgressSlider) categoryProgressSlider->SetValueWithoutNotify(from);
    // Any earlier routine is stopped first, so two never drive the bar and the coins together.
    StopAnimation();
    animationEnumerator = StartRoutine(Animate(from, to, in));
}

void LevelCompletePopup::OnHiding() {
    Popup::OnHiding();
    StopAnimation();
    CreditOwed();
}

// `in` is taken by value because the routine goes on after OnShowing has returned and its local
// input is gone.
engine::Routine LevelCompletePopup::Animate(float from, float to, LevelCompletePopupInput in) {
    co_await FillProgress(categoryProgressSlider, animDuration + 0.25f, from, to);

    // A configured value of 0 would otherwise divide by zero below.
    const int perWord = std::max(Firebase_RemoteConfig::REWARD_EXTRA_WORD.value(), 1);
    if (!Firebase_RemoteConfig::REWARD_FLOW_DOUBLE) {
        // In this flow the flights are display only: the counter runs between amounts taken from
        // the input, and nothing is credited here.
        if (in.landmarkCoins > 0) {
            if (IRewardCoins* c = Coins())
                c->AnimateCoins(in.landmarkCoinsBefore, in.landmarkCoinsAfter,
                                PositionOf(categoryCoinPrizeIcon), 10, 1.5f, 1.0f);
            ShowObject(categoryCoinPrizeIcon, false);
        }
        co_await engine::WaitForSeconds{0.5f};
        if (in.extraCoins > 0) {
            if (IRewardCoins* c = Coins())
                c->AnimateCoins(in.extraCoinsBefore, in.extraCoinsAfter, PositionOf(extraWordsCoinMarker),
                                std::max(in.extraCoins / perWord, 1), 1.5f, 1.0f);
            ShowObject(extraWordsCoinMarker, false);
        }
    } else {
        if (in.extraCoins > 0) {
            ShowObject(extraWordsCoinMarker, false);
            const int amount = owedExtraCoins;
            // Cleared before the award, so a later CreditOwed cannot pay the same coins again.
            owedExtraCoins = 0;
            if (IRewardCoins* c = Coins()) {
                c->AwardCoins(amount, PositionOf(extraWordsCoinMarker),
                              std::clamp(in.extraCoins / perWord, 1, 5));
            } else {
                CreditCoins(amount);
            }
        }
        co_await engine::WaitForSeconds{0.5f};
        if (in.landmarkCoins > 0) OpenDoubleRewards();
    }
    // From here on IsAnimating no longer reports a running animation.
    animationEnumerator = {};
}

void LevelCompletePopup::OpenDoubleRewards() {
    // The debt ends here either way: the offer popup takes over the reward, or the fallback below
    // credits it at once.
    owesChapterReward = false;
    zentu::PopupManager* manager = zentu::PopupManager::Instance();
    if (manager == nullptr || manager->GetPopupById(DoubleRewardsPopupId) == nullptr) {
        // No offer to make: the plain reward is still the player's.
        CreditCoins(Firebase_RemoteConfig::REWARD_CHAPTER_COINS);
        if (IRewardCoins* c = Coins()) c->SetCoinsText(PlayerProfile::Coins());
        EnableInput();
        return;
    }
    // The offer can outlast this popup, so the callback holds a Ref and tests it instead of
    // capturing `this`.
    engine::Ref<LevelCompletePopup> self = this;
    manager->Show(DoubleRewardsPopupId, {}, [self](bool cancelled, const zentu::PopupData& outData) {
        if (self) self->OnDoubleRewardPopupClosed(cancelled, outData);
    });
}

void LevelCompletePopup::CreditOwed() {
    // Both debts are paid as one sum: 15 extra-word coins and a chapter reward of 50 give a single
    // credit of 65. The records are cleared before the credit, so a second call finds 0 and
    // returns.
    int owed = owedExtraCoins;
    if (owesChapterReward) owed += Firebase_RemoteConfig::REWARD_CHAPTER_COINS;
    owedExtraCoins = 0;
    owesChapterReward = false;
    if (owed <= 0) return;
    CreditCoins(owed);
    if (IRewardCoins* c = Coins()) c->SetCoinsText(PlayerProfile::Coins());
}

void LevelCompletePopup::Close(const char* action, bool cancelled) {
    // The play button, the countdown, the back button and the back key all end up here, so a
    // second answer after the popup has closed is ignored.
    if (!IsShowing()) return;
    // The animation must stop before the debts are settled, or it could go on to award coins or
    // open the offer.
    StopAnimation();
    CreditOwed();
    // A stopped flight may leave the counter partway, and CreditOwed does not touch it when
    // nothing is owed.
    if (IRewardCoins* c = Coins()) c->SetCoinsText(PlayerProfile::Coins());
    Hide(cancelled, {std::string(action)});
}

void LevelCompletePopup::OnPlayNextClicked() {
    Close(PlayNextAction, false);
}

// Closed as cancelled so that the game leaves the finished board, with the action still attached.
void LevelCompletePopup::OnBackClicked() {
    Close(BackAction, true);
}

void LevelCompletePopup::EnableInput() {
    if (_playButton) _playButton->SetInteractable(true);
    StartUITimer();
}

// The countdown is paused together with the button because its end calls OnPlayNextClicked, which
// does not check whether the button is enabled.
void LevelCompletePopup::DisableInput() {
    if (_playButton) _playButton->SetInteractable(false);
    StopUITimer();
}

void LevelCompletePopup::StopUITimer() {
    if (_uiTimerComponent) _uiTimerComponent->PauseTimer();
}

// With the boards feature off, the preview is hidden and the game-over area is stretched over its
// whole parent: anchors at opposite corners, no offsets.
void LevelCompletePopup::CheckBoardsFeature() {
    if (Firebase_RemoteConfig::UseBoardsFeature) return;
    if (_gameOverParent) {
        _gameOverParent->SetAnchorMin({0, 0});
        _gameOverParent->SetAnchorMax({1, 1});
        _gameOverParent->SetOffsetMin({0, 0});
        _gameOverParent->SetOffsetMax({0, 0});
    }
    ShowObject(_boardsDisplay, false);
}

// The answer is ignored, so a cancelled offer also gives the play button back.
void LevelCompletePopup::OnDoubleRewardPopupClosed(bool, const zentu::PopupData&) {
    EnableInput();
}

engine::Vector3 LevelCompletePopup::PositionOf(const engine::Ref<engine::RectTransform>& rect) const {
    return rect ? rect->position() : engine::Vector3{};
}

}  // namespace Glyphor
