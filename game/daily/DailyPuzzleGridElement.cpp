/*
 * Draws the daily calendar's state on screen, reading it from the DailyPuzzleManager singleton and
 * changing nothing there. A tile remembers which day it stands for and looks that day up at each
 * refresh, then switches its child objects to match. The fill display computes its value when
 * enabled, while the timer display checks the manager each frame and rewrites its text about once
 * a second. Each of them copes with a manager that does not exist yet.
 */
#include "game/daily/DailyPuzzleGridElement.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyPuzzleManager.h"

namespace Glyphor {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
DailyPuzzleManager* TheDailyPuzzleManager() { return DailyPuzzleManager::Instance(); }
// Scene references may be unset; an unset one is skipped.
void Shown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void DailyPuzzleGridElement::SetData(const DailyPuzzleDay* dPuzzle) {
    // Keeps the index and not the pointer, which points into the manager's calendar and would
    // dangle once that calendar is replaced.
    dayIndex_ = dPuzzle != nullptr ? dPuzzle->DayIndex : -1;
    UpdateUI();
}

const DailyPuzzleDay* DailyPuzzleGridElement::DailyPuzzleDayShown() const {
    DailyPuzzleManager* manager = TheDailyPuzzleManager();
    return manager != nullptr ? manager->GetLevelByIndex(dayIndex_) : nullptr;
}

void DailyPuzzleGridElement::UpdateUI() {
    const DailyPuzzleDay* day = DailyPuzzleDayShown();
    if (day == nullptr) return;
    // Everything goes off first, so the branches below only switch on what this state needs and
    // nothing remains from an earlier one.
    for (const auto* go : {&futureObject, &completedObject, &reward_1_Object, &reward_2_Object,
                           &reward_3_Object, &selectedObject})
        Shown(*go, false);
    if (levelNumberText) levelNumberText->gameObject()->SetActive(false);
    // The same test as DailyPuzzleDays::MaxLevel uses: a completed day goes on showing its reward
    // until it is collected, and only then the completed mark.
    if (!day->Completed || (day->Reward > 0 && !day->CollectedReward)) {
        switch (day->Reward) {
            case 1:
                Shown(reward_1_Object, true);
                break;
            case 2:
                Shown(reward_2_Object, true);
                break;
            case 3:
                Shown(reward_3_Object, true);
                break;
            default: {
                // The manager needs no null check here, since the day above was obtained through
                // it. Only days without a reward are told apart as current or future.
                const bool current = TheDailyPuzzleManager()->MaxLevel() == day->DayIndex;
                Shown(current ? selectedObject : futureObject, true);
                if (levelNumberText) {
                    levelNumberText->gameObject()->SetActive(true);
                    levelNumberText->SetText(std::to_string(day->DayIndex + 1));
                }
            }
        }
    } else {
        Shown(completedObject, true);
    }
}

engine::Vector3 DailyPuzzleGridElement::GetCoinSpawnLocation() const {
    return coinSpawnLocation ? coinSpawnLocation->position() : transform()->position();
}

engine::Transform* DailyPuzzleGridElement::GetRewardLocation() const {
    return reward_1_Object ? reward_1_Object->transform() : nullptr;
}

void DailyChallengeFillDisplay::OnEnable() {
    Refresh();
}

void DailyChallengeFillDisplay::Refresh() {
    DailyPuzzleManager* manager = TheDailyPuzzleManager();
    if (manager == nullptr) {
        // Tries again every quarter of a second until the manager exists.
        Invoke("Refresh", 0.25f, &DailyChallengeFillDisplay::Refresh);
        return;
    }
    // The current day's index over the 30 days: index 15 fills half.
    if (fillImage)
        fillImage->SetFillAmount(std::clamp(static_cast<float>(manager->MaxLevel()) / 30.0f, 0.0f, 1.0f));
}

std::string DailyChallengeTimerDisplay::FormatCountdown(std::int64_t ticks) {
    // Whole seconds, with a negative span shown as zero.
    const std::int64_t s = std::max<std::int64_t>(0, ticks / engine::TimeSpan::TicksPerSecond);
    char text[32];
    // Hours wrap at 24, so 90061 seconds (one day, one hour, one minute, one second) reads
    // 01:01:01.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>((s / 3600) % 24),
                  static_cast<long long>((s / 60) % 60), static_cast<long long>(s % 60));
    return text;
}

void DailyChallengeTimerDisplay::Update() {
    DailyPuzzleManager* manager = TheDailyPuzzleManager();
    if (manager == nullptr) return;
    if (manager->CanPlayLevel()) {
        // Hidden by alpha, with this object left active, so Update keeps running and can show the
        // countdown again.
        if (canvasGroup) canvasGroup->SetAlpha(0.0f);
        // A full second is preloaded so that the text is written in the first frame the countdown
        // becomes visible, not a second later.
        ellapsed = 1.0f;
        return;
    }
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    ellapsed += engine::Time::deltaTime();
    if (ellapsed >= 1.0f) {
        if (timerText) timerText->SetText(FormatCountdown(manager->GetTimeForNextLevel().ticks));
        ellapsed = 0.0f;
    }
}

}  // namespace Glyphor
