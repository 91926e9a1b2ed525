#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace scenes {

/// Asks the calendar manager to check the daily entry whenever the home screen or the calendar
/// screen comes up, so the introduction opens the first time the daily challenge can be reached.
/// A show that comes before the manager is running is checked once the manager is there.
class DailyInfoTrigger : public engine::Behaviour {
public:
    /// The screens whose show leads to a check.
    std::string homeScreenId;
    std::string dailyScreenId;

protected:
    void Start() override;
    void Update() override;

private:
    void OnScreen(std::string screenId);
    bool subscribed_ = false;
    bool pending_ = false;
};

}  // namespace scenes
