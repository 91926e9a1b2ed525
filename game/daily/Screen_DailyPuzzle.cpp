/*
 * Runs the daily calendar and the coin flip that follows its last day. UpdateUI offers one of
 * claim, play or timer; ClaimReward pays out and, once no level is left, moves on to CoinSection.
 * There Flip draws the side, has the manager create the next calendar with it and saves that
 * before the result is told, and OnCoinContinue returns to the grid. inCoinSection_ marks this
 * stretch, so that showing the screen again doesn't interrupt it.
 */
#include "game/daily/Screen_DailyPuzzle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyPuzzleGridElement.h"
#include "game/daily/DailyPuzzleManager.h"
#include "game/daily/DailyRandom.h"
#include "game/daily/DailyrewardPopup.h"
#include "game/framework/CanvasGroupFadeComponent.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/UISpriteAnimation.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"

namespace Glyphor {

namespace {
using Direction = FadeCanvasGroupFadeComponents::Directions;

// Switches the object that carries the component. Unset references are skipped, so callers needn't
// check which views the layout has.
template <class T>
void Shown(const engine::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void Shown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
DailyPuzzleManager* Manager() {
    return DailyPuzzleManager::Instance();
}

/// Reward coins and flying coin sprites of a claimed day.
struct ClaimAmount {
    int coins;
    int sprites;
};
ClaimAmount AmountFor(int reward) {
    if (reward == 2) return {100, 10};
    if (reward == 3) return {500, 25};
    // Any reward other than 2 or 3 pays the smallest amount.
    return {25, 5};
}
}  // namespace

void Screen_DailyPuzzle::Start() {
    Screen::Start();
    auto bind = [this](const engine::Ref<engine::Button>& button, void (Screen_DailyPuzzle::*method)()) {
        if (!button) return;
        button->onClick.AddListener(this, [self = engine::Ref<Screen_DailyPuzzle>(this), method] {
            if (self) (self.Get()->*method)();
        });
    };
    bind(playButton, &Screen_DailyPuzzle::PlayNewLevel);
    bind(claimButton, &Screen_DailyPuzzle::ClaimReward);
    bind(coinFlipButton, &Screen_DailyPuzzle::FlipCoin);
    bind(coinAdButton, &Screen_DailyPuzzle::OnClickAdButton);
    bind(coinContinueButton, &Screen_DailyPuzzle::OnCoinContinue);
    SetDefaultTexts();
}

void Screen_DailyPuzzle::SetDefaultTexts() {
    SetText(coinHeaderText, TranslateTerm(localization, "DailyChallenge/daily.complete.title"));
    SetText(coinBodyText, TranslateTerm(localization, "DailyChallenge/daily.complete.body"));
}

IRewardCoins* Screen_DailyPuzzle::Coins() const {
    // The linked receiver goes first, then the scene's. The result can still be null, and
    // ClaimReward then credits the coins directly.
    if (IRewardCoins* c = coins.Get()) return c;
    return SceneRewardCoins();
}

void Screen_DailyPuzzle::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    // The language may have been chosen after the screen started.
    if (!flipped_) SetDefaultTexts();
    DailyPuzzleManager* manager = Manager();
    if (manager == nullptr) return;
    // Without a level left and outside the coin section, no flip is on its way to create the next
    // calendar, so it is made here as if the coin had not come up heads. inCoinSection_ isn't
    // stored: a run that ended before the flip also lands here on its next start. During the
    // section this must not run, or the player would lose the flip.
    if (manager->MaxLevel() < 0 && !inCoinSection_) {
        manager->OnCreateNewEvent(false);
        manager->SaveDailyPuzzleDays();
        if (!_gridElements.empty()) UpdateGridElementsData();
        if (gridFader) {
            firstShow = false;
            gridFader->StartFadeInChildren(Direction::TopToBottom);
        }
    }
    // Tiles are built once and reused for later calendars. spawning_ stops a second Show from
    // starting another routine while the first waits for its frame.
    if (_gridElements.empty() && !spawning_) StartRoutine(SpawnTiles());
    if (!inCoinSection_) UpdateUI();
}

void Screen_DailyPuzzle::Hide(bool back, bool immediate) {
    Screen::Hide(back, immediate);
}

engine::Routine Screen_DailyPuzzle::SpawnTiles() {
    spawning_ = true;
    DailyPuzzleManager* manager = Manager();
    const DailyPuzzleDays* days = manager != nullptr ? manager->DailyPuzzleDaysList() : nullptr;
    if (days != nullptr && gridElementTemplate) {
        for (const DailyPuzzleDay& day : days->dailyPuzzleDays) {
            engine::GameObject* go = engine::Instantiate(gridElementTemplate, canvas_parent.Get());
            go->transform()->SetAsLastSibling();
            auto* tile = go->GetComponent<DailyPuzzleGridElement>();
            if (tile == nullptr) continue;
            // Passes the address of the list's own entry, not a copy, which is why
            // UpdateGridElementsData hands out entries again whenever a new calendar is created.
            tile->SetData(&day);
            _gridElements.emplace_back(tile);
        }
    }
    co_await engine::NextFrame{};
    spawning_ = false;
    // Show may already have used up firstShow with its own fade; the flag keeps the first fade
    // from being started again here.
    if (gridFader && firstShow) {
        firstShow = false;
        gridFader->StartFadeInChildren(Direction::TopToBottom);
    }
}

void Screen_DailyPuzzle::HideAllElements() {
    Shown(claimButton, false);
    Shown(playButton, false);
    Shown(coinFlipButton, false);
    Shown(coinAdButton, false);
    Shown(timerContainer, false);
    Shown(_coinFlipAnimHeads, false);
    Shown(_coinFlipAnimTail, false);
    Shown(coinHeaderText, false);
    Shown(coinBodyText, false);
    Shown(coinContinueButton, false);
    Shown(coinFlipInfoText, false);
}

// Starts from a blank screen and then shows exactly one choice. A waiting reward comes first: if a
// level could be played too, only the claim button appears until the reward is taken.
void Screen_DailyPuzzle::UpdateUI() {
    HideAllElements();
    UpdateGridElements();
    DailyPuzzleManager* manager = Manager();
    if (manager == nullptr) return;
    if (manager->GetRewardIndexToCollect() >= 0)
        Shown(claimButton, true);
    else if (manager->CanPlayLevel())
        Shown(playButton, true);
    else
        Shown(timerContainer, true);
}

void Screen_DailyPuzzle::UpdateGridElements() {
    for (const auto& tile : _gridElements)
        if (tile) tile->UpdateUI();
}

void Screen_DailyPuzzle::UpdateGridElementsData() {
    DailyPuzzleManager* manager = Manager();
    for (std::size_t i = 0; i < _gridElements.size(); ++i)
        if (_gridElements[i]) _gridElements[i]->SetData(manager->GetLevelByIndex(static_cast<int>(i)));
}

void Screen_DailyPuzzle::PlayNewLevel() {
    DailyPuzzleManager* manager = Manager();
    // Checks again at the click, because the button was shown from an earlier state of the
    // manager.
    if (manager == nullptr || manager->MaxLevel() < 0 || !manager->CanPlayLevel()) return;
    manager->StartLevel(manager->MaxLevel());
    if (zentu::ScreenManager* screens = zentu::ScreenManager::Instance())
        screens->Show(Glyphor::ScreenIds::Game);
    Hide(false, true);
}

void Screen_DailyPuzzle::ClaimReward() {
    DailyPuzzleManager* manager = Manager();
    if (manager == nullptr) return;
    // Read before OnRewardCollected, since it tells which tile holds the day being paid.
    const int r = manager->GetRewardIndexToCollect();
    // Nothing waits: nothing is paid.
    if (r < 0) return;
    // Stays in force when no tile shows the day, so a missing tile still pays the smallest reward.
    // A day with reward 3 would raise it to 500 coins and 25 sprites.
    ClaimAmount amount{25, 5};
    engine::Vector3 start;
    for (const auto& tile : _gridElements) {
        const DailyPuzzleDay* day = tile ? tile->DailyPuzzleDayShown() : nullptr;
        if (day == nullptr || day->DayIndex != r) continue;
        amount = AmountFor(day->Reward);
        start = tile->GetCoinSpawnLocation();
        break;
    }
    // A set override wins over the tile's position; the amount still comes from the tile.
    if (coinOverrideStart) start = coinOverrideStart->position();
    if (IRewardCoins* c = Coins())
        c->AwardCoins(amount.coins, start, amount.sprites);
    else
        CreditCoins(amount.coins);
    manager->OnRewardCollected();
    Shown(claimButton, false);
    // Asked only after the reward is marked as collected. A negative level means the calendar is
    // finished, so the coin flip follows; otherwise the next choice appears after a second.
    if (manager->MaxLevel() < 0) {
        StartRoutine(CoinSection());
    } else {
        Invoke("UpdateUI", 1.0f, &Screen_DailyPuzzle::UpdateUI);
    }
}

engine::Routine Screen_DailyPuzzle::CoinSection() {
    // Set before the wait, so a Show during those 2.5 seconds neither creates a calendar nor
    // brings the daily buttons back.
    inCoinSection_ = true;
    HideAllElements();
    if (gridFader) gridFader->StartFadeOutChildren(Direction::BottomToTop);
    co_await engine::WaitForSeconds{2.5f};
    Shown(_coinFlipAnimHeads, true);
    Shown(coinFlipButton, true);
    Shown(coinHeaderText, true);
    Shown(coinBodyText, true);
    Shown(coinFlipInfoText, true);
    if (coinSectionFader) coinSectionFader->StartFadeInChildren(Direction::TopToBottom);
}

void Screen_DailyPuzzle::FlipCoin() {
    StartRoutine(Flip(false));
}

void Screen_DailyPuzzle::OnClickAdButton() {
    IDailyRewardedAds* a = ads.Get();
    if (a == nullptr || !a->IsRewardedAvailable()) {
        SetText(coinFlipInfoText, DailyrewardPopup::NoAdText);
        if (coinAdButton) coinAdButton->SetInteractable(false);
        return;
    }
    a->ShowRewardedAd([self = engine::Ref<Screen_DailyPuzzle>(this)](bool success) {
        if (self) self->OnAdCompleted(success);
    });
}

void Screen_DailyPuzzle::OnAdCompleted(bool success) {
    // An ad without a reward starts no flip and leaves the screen as it was, with the lost result
    // and the ad button.
    if (success) StartRoutine(Flip(true));
}

bool Screen_DailyPuzzle::DoFlipCoin(bool forceHeads) {
    // Drawn even when heads is forced, so a scripted source sees this draw on every flip. Values 0
    // to 49 are heads, an even chance: 73 is tails unless forced.
    const int draw = DailyRandom::Range(0, 100);
    Shown(_coinFlipAnimHeads, false);
    Shown(_coinFlipAnimTail, false);
    const bool heads = draw < 50 || forceHeads;
    const engine::Ref<UISpriteAnimation>& anim = heads ? _coinFlipAnimHeads : _coinFlipAnimTail;
    Shown(anim, true);
    if (anim) anim->Func_PlayUIAnim();
    return heads;
}

engine::Routine Screen_DailyPuzzle::Flip(bool fromAd) {
    flipped_ = true;
    Shown(coinAdButton, false);
    Shown(coinFlipButton, false);
    Shown(coinContinueButton, false);
    // Defaults to true, so a player's first flip is forced to heads; the flag is cleared right
    // away and later flips are open.
    bool forced = PlayerPrefsTovo::GetBool(SaveContainer::DailyPuzzle_IsFirstFlip, true);
    PlayerPrefsTovo::SetBool(SaveContainer::DailyPuzzle_IsFirstFlip, false);
    // Draws of 31 to 99 force heads, 69 in 100, and the rest still get the even draw: 0.69 + 0.31
    // x 0.5 gives about 0.85. On a first flip the test stops at forced, so this draw isn't taken
    // and a script sees one draw instead of two.
    if (fromAd) forced = forced || DailyRandom::Range(0, 100) > 30;
    const bool heads = DoFlipCoin(forced);
    if (DailyPuzzleManager* manager = Manager()) {
        manager->OnCreateNewEvent(heads);
        // Kept at once: a run that stops here still finds the new calendar.
        manager->SaveDailyPuzzleDays();
    }
    // The grid gets the new days now, while the coin views are in front; OnCoinContinue only has
    // to fade it in.
    UpdateGridElementsData();
    Shown(coinHeaderText, true);
    Shown(coinBodyText, true);
    SetText(coinHeaderText, TranslateTerm(localization, "DailyChallenge/daily.spinning"));
    SetText(coinBodyText, TranslateTerm(localization, "DailyChallenge/daily.goodluck"));
    // The outcome is already decided and saved; the wait only holds back the message until the
    // coin has had its time.
    co_await engine::WaitForSeconds{coinFlipTime};
    Shown(coinContinueButton, true);
    if (heads) {
        SetText(coinHeaderText, TranslateTerm(localization, "DailyChallenge/daily.coin.win.title"));
        SetText(coinBodyText, TranslateTerm(localization, "DailyChallenge/daily.coin.win.body"));
    } else {
        // Only a lost free flip offers the ad. After a lost ad flip just the continue button
        // remains, so there is one extra chance per calendar.
        if (!fromAd) {
            Shown(coinAdButton, true);
            IDailyRewardedAds* a = ads.Get();
            const bool available = a != nullptr && a->IsRewardedAvailable();
            // Set both ways, since an earlier click without an ad may have left the button
            // disabled.
            if (coinAdButton) coinAdButton->SetInteractable(available);
            if (!available) {
                Shown(coinFlipInfoText, true);
                SetText(coinFlipInfoText, DailyrewardPopup::NoAdText);
            }
        }
        SetText(coinHeaderText, TranslateTerm(localization, "DailyChallenge/daily.coin.lose.title"));
        SetText(coinBodyText, TranslateTerm(localization, "DailyChallenge/daily.coin.lose.body"));
    }
}

void Screen_DailyPuzzle::OnCoinContinue() {
    inCoinSection_ = false;
    // Also clears the coin views, because UpdateUI hides everything before it shows the choice for
    // the new calendar.
    UpdateUI();
    if (gridFader) gridFader->StartFadeInChildren(Direction::TopToBottom);
}

}  // namespace Glyphor
