#pragma once

#include <any>
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/puzzle/GameplayEvents.h"

namespace Tovo {

/// A running average of level times: the next average and count after one more time.
struct PlayTimeAverage {
    float average = 0.0f;
    int count = 0;
    PlayTimeAverage With(float seconds) const;
};

/// Measures the time spent on each level while the game screen shows, separately for chapter and
/// daily-challenge levels; at each completion updates that kind's running average in the store and
/// reports the level's time and the new average (rounded, halves to even).
class StatisticsReporter : public engine::Behaviour {
public:
    float timeEllapsedChapter = 0.0f;
    float timeEllapsedEvent = 0.0f;
    /// The daily challenge's completed-days count; the stored count until the daily model exists.
    std::function<int()> completedDailyDays;

    void GamePlayAction(Glyphor::GameplayEvents event, const std::any& argument);
    void GameStarted();
    void GameCompleted();
    void CompletedChapter();
    void CompletedEvent();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
};

}  // namespace Tovo
