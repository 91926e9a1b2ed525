#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

/// A scene load or unload that completes on a later frame. Copies share one state.
/// Awaitable in routines and tasks: `co_await SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);`
class AsyncOperation {
public:
    struct State {
        bool done = false;
        bool failed = false;
        std::vector<std::function<void()>> completed;
    };

    AsyncOperation() : state_(std::make_shared<State>()) {}

    bool isDone() const { return state_->done; }
    /// True when the operation finished without doing its work (an unknown scene name).
    bool failed() const { return state_->failed; }
    float progress() const { return state_->done ? 1.0f : 0.0f; }
    /// Runs `call` on completion, or at once when already done.
    void OnCompleted(std::function<void()> call) const;

    /// Marks the operation done and runs its completion calls; called by the engine.
    void Complete(bool failed = false) const;

    WaitUntil operator co_await() const {
        auto state = state_;
        return WaitUntil{[state] { return state->done; }};
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
