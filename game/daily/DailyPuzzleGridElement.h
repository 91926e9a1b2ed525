#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Glyphor {

struct DailyPuzzleDay;

/// A day tile of the calendar: its number, or what it carries, or that it is done.
class DailyPuzzleGridElement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::GameObject> futureObject;
    engine::Ref<engine::GameObject> completedObject;
    engine::Ref<engine::GameObject> reward_1_Object;
    engine::Ref<engine::GameObject> reward_2_Object;
    engine::Ref<engine::GameObject> reward_3_Object;
    engine::Ref<engine::GameObject> selectedObject;
    engine::Ref<engine::RectTransform> coinSpawnLocation;

    /// Shows that day of the daily calendar (read afresh at every update); null shows nothing.
    void SetData(const DailyPuzzleDay* dPuzzle);
    void UpdateUI();
    engine::Vector3 GetCoinSpawnLocation() const;
    engine::Transform* GetRewardLocation() const;
    /// The day shown, or null.
    const DailyPuzzleDay* DailyPuzzleDayShown() const;

private:
    int dayIndex_ = -1;
};

/// The calendar's progress as a fill, for example on the home screen's daily button.
class DailyChallengeFillDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillImage;

protected:
    void OnEnable() override;

private:
    void Refresh();
};

/// The countdown to the next daily level, shown only while today's level is done.
class DailyChallengeTimerDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float ellapsed = 1.0f;

    /// "hh:mm:ss": the hours, minutes and seconds of the span.
    static std::string FormatCountdown(std::int64_t ticks);

protected:
    void Update() override;
};

}  // namespace Glyphor
