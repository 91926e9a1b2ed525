#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

/// Raises `OnComplete` `time` seconds of game time after each start.
class TimerComponent : public engine::Behaviour {
public:
    engine::UiEvent<> OnComplete;
    bool bAutoStart = true;
    float time = 1.0f;

    /// Schedules one more `ExecuteEvent`; repeated starts schedule repeated events.
    void StartTimer();
    /// Cancels every pending event.
    void StopTimer();
    void ExecuteEvent() { OnComplete.Invoke(); }

protected:
    void OnEnable() override;
};

/// The auto-continue countdown of the level-complete popups, timed on timer time so it pauses with
/// the timers; its length is the remote setting read each time.
class UI_ContinueTimerComponent : public engine::Behaviour {
public:
    engine::UiEvent<> OnCompleted;
    float timeEllapsed = 0.0f;
    bool bActive = false;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Image> _timerImage;
    /// The fill grows with the progress, else shrinks.
    bool _fillForward = true;

    void StartTimer();
    void ResetTimer();
    /// Stops counting; the time so far is kept.
    void PauseTimer() { bActive = false; }
    /// Stops at the end without the event.
    void EndTimer();
    void CompleteTimer() { EndTimer(); }
    static void SetObjectsActive(bool active, const std::vector<engine::GameObject*>& objects);

protected:
    void Update() override;

private:
    static float Length();
    void Show(float progress, float secondsLeft);
};
