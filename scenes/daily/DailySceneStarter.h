#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace scenes {

/// Starts the calendar once the game controller is up (it reads the word lists and the store),
/// and, for screenshots, opens one of the daily views named by GLYPHOR_DAILY_VIEW.
class DailySceneStarter : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> manager;
    /// "daily", "coinflip", "machine" or "home"; empty: nothing.
    std::string view;

protected:
    void Update() override;

private:
    void OpenView();
    bool started_ = false;
    bool viewDone_ = false;
    float waited_ = 0.0f;
};

}  // namespace scenes
