/*
 * Holds two unrelated timers. The first hands its wait to the engine's Invoke, while the second
 * adds up timer deltas in Update and redraws its image and text until the length is reached.
 */
#include "game/framework/TimerComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TimeScaleController.h"
#include "game/services/Firebase_RemoteConfig.h"

void TimerComponent::OnEnable() {
    if (bAutoStart) StartTimer();
}

void TimerComponent::StartTimer() {
    Invoke("ExecuteEvent", time, &TimerComponent::ExecuteEvent);
}

void TimerComponent::StopTimer() {
    // The string has to match the one StartTimer passes to Invoke, because it identifies what to
    // cancel.
    CancelInvoke("ExecuteEvent");
}

float UI_ContinueTimerComponent::Length() {
    return static_cast<float>(Tovo::Firebase_RemoteConfig::AutoContinueTimerSec);
}

void UI_ContinueTimerComponent::Show(float progress, float secondsLeft) {
    // With a length of 10 and 4 seconds run, progress is 0.4: the fill is 0.4 forward or 0.6
    // otherwise, and the text gets the 6 seconds left.
    if (_timerImage) _timerImage->SetFillAmount(_fillForward ? progress : 1.0f - progress);
    if (_timerText) _timerText->SetText(std::to_string(engine::RoundHalfEven(secondsLeft)));
}

void UI_ContinueTimerComponent::ResetTimer() {
    bActive = false;
    Show(1.0f, Length());
    timeEllapsed = 0.0f;
}

void UI_ContinueTimerComponent::StartTimer() {
    ResetTimer();
    bActive = true;
}

void UI_ContinueTimerComponent::EndTimer() {
    bActive = false;
    Show(0.0f, 0.0f);
}

void UI_ContinueTimerComponent::Update() {
    if (!bActive) return;
    timeEllapsed += TimeScaleController::GetDeltaTimeTimers();
    const float length = Length();
    // A length of 0 or less counts as already run out rather than dividing by it.
    const float progress = length > 0.0f ? engine::Mathf::Clamp01(timeEllapsed / length) : 1.0f;
    Show(progress, length - timeEllapsed);
    if (timeEllapsed >= length) {
        OnCompleted.Invoke();
        // With the flag cleared, later frames return early, so one start raises the event at most
        // once.
        bActive = false;
        Show(0.0f, 0.0f);
    }
}

void UI_ContinueTimerComponent::SetObjectsActive(bool active,
                                                 const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* go : objects)
        if (go) go->SetActive(active);
}
