#include "game/puzzle/DailyLevelCompletePopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/loc/TextFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/TimerComponent.h"
#include "game/menus/ScreenIds.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

using Tovo::Firebase_RemoteConfig;

void LevelCompletePopupDaily::OnShowing(const zentu::PopupData& inData) {
    Popup::OnShowing(inData);
    AdjustScreen();
    // The name is what OnHiding uses to cancel the call if the popup closes within the first
    // second.
    Invoke("MoveBook", 1.0f, &LevelCompletePopupDaily::MoveBook);

    // Without readable input the texts keep what they had, but the timer below still starts.
    const std::optional<LevelCompletePopupInput> read = LevelCompletePopupInput::Read(inData);
    if (read) {
        const LevelCompletePopupInput& in = *read;
        const LevelData& level = *in.level.levelData;
        LoadCategoryBackground(in.level.categoryInfo, backgroundImage);
        SetText(packNameText, "packName");
        SetText(levelText, TranslateTerm(localization, "DailyChallenge/complete.daycomplete",
                                         std::to_string(level.GameLevelNumber)));
        SetText(gamePointsText, GainText(in.pointsAwarded));
        SetText(gameWeekPointsText, GainText(in.weeklyAwarded));
        SetText(nextLevelButtonText, TranslateTerm(localization, "DailyChallenge/complete.continue"));
        // Animate hides both markers once their coins have left, so a reused popup has to bring
        // them back.
        ShowObject(categoryCoinPrizeIcon, true);
        ShowObject(extraWordsCoinMarker, true);
        if (in.alreadyCompleted) {
            ShowProgressRows(categoryText, categoryProgressSlider, extraWordsText, extraWordsContainer.Get(),
                             false, false);
        } else {
            ShowProgressRows(categoryText, categoryProgressSlider, extraWordsText, extraWordsContainer.Get(),
                             true, in.extraCoins > 0);
            const std::string pattern = TranslateTerm(localization, "DailyChallenge/complete.category");
            const std::string arguments[] = {std::to_string(level.GameLevelNumber),
                                             std::to_string(CalendarDays)};
            SetText(categoryText, engine::FormatText(pattern, arguments));
            SetText(extraWordsText,
                    TranslateTerm(localization, "Main/ExtraWords", std::to_string(in.extraCoins)));
            // Float division keeps the fraction: day 15 runs the bar from 14/30 to 15/30, each
            // passed through ProgressFill.
            const float days = static_cast<float>(CalendarDays);
            const float from =
                LevelCompletePopupInput::ProgressFill(static_cast<float>(level.GameLevelNumber - 1) / days);
            const float to =
                LevelCompletePopupInput::ProgressFill(static_cast<float>(level.GameLevelNumber) / days);
            if (categoryProgressSlider) categoryProgressSlider->SetValueWithoutNotify(from);
            // An earlier routine would otherwise keep driving the same slider and counter.
            StopAnimation();
            animationEnumerator = StartRoutine(Animate(from, to, in));
        }
    }
    StartUITimer();
}

void LevelCompletePopupDaily::OnHiding() {
    Popup::OnHiding();
    CancelInvoke("MoveBook");
    StopAnimation();
}

void LevelCompletePopupDaily::MoveBook() {
    if (!_bookImage || !_bookImageOrigin || !_bookImageDestination) return;
    // Puts the book back at its origin, so each showing repeats the whole move; the kill keeps a
    // running tween from competing with the new one.
    _bookImage->SetPosition(_bookImageOrigin->position());
    engine::Tweens::Kill(_bookImage.Get());
    engine::TweenMove(*_bookImage, _bookImageDestination->position(), _bookMovetime);
}

// The input is taken by value, since the routine outlives the one read in OnShowing.
engine::Routine LevelCompletePopupDaily::Animate(float from, float to, LevelCompletePopupInput in) {
    co_await FillProgress(categoryProgressSlider, animDuration + 0.25f, from, to);
    // The completion credited these coins; the counter only catches up.
    if (in.landmarkCoins > 0) {
        // With no coin counter nothing flies, yet the icon is still hidden below.
        if (IRewardCoins* c = Coins()) {
            c->AnimateCoins(in.landmarkCoinsBefore, in.landmarkCoinsAfter,
                            categoryCoinPrizeIcon ? categoryCoinPrizeIcon->position() : engine::Vector3{},
                            in.landmarkCoins, 1.5f, 1.0f);
        }
        ShowObject(categoryCoinPrizeIcon, false);
    }
    co_await engine::WaitForSeconds{0.5f};
    if (in.extraCoins > 0) {
        if (IRewardCoins* c = Coins()) {
            c->AnimateCoins(in.extraCoinsBefore, in.extraCoinsAfter,
                            extraWordsCoinMarker ? extraWordsCoinMarker->position() : engine::Vector3{},
                            in.extraCoins, 1.5f, 1.0f);
        }
        ShowObject(extraWordsCoinMarker, false);
    }
    // Forgets the routine as it ends, so a later stop has nothing to act on.
    animationEnumerator = {};
}

void LevelCompletePopupDaily::Close(const char* action, bool cancelled) {
    // A press while the popup is not showing is ignored.
    if (!IsShowing()) return;
    StopAnimation();
    // After the stop, coins that have not flown yet will not move the counter, so it jumps to the
    // full balance.
    if (IRewardCoins* c = Coins()) c->SetCoinsText(PlayerProfile::Coins());
    Hide(cancelled, {std::string(action)});
}

void LevelCompletePopupDaily::OnPlayNextClicked() {
    Close(PlayNextAction, false);
}

// As on the chapter popup: back leaves the finished board.
void LevelCompletePopupDaily::OnBackClicked() {
    Close(BackAction, true);
}

void LevelCompletePopupDaily::OnContinueClicked() {
    if (!IsShowing()) return;
    StopAnimation();
    if (IRewardCoins* c = Coins()) c->SetCoinsText(PlayerProfile::Coins());
    Hide(true);
    if (zentu::ScreenManager* screens = zentu::ScreenManager::Instance()) screens->Show(ScreenIds::Daily);
}

}  // namespace Glyphor
