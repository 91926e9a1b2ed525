#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Until, While };

struct RoutineState {
    std::uint64_t id = 0;
    ObjectId owner;  // none for a free task
    bool hasOwner = false;
    bool stopWhenInactive = false;  // behaviour routines end when their object goes inactive
    bool isTask = false;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::uint64_t frame = 0;
    std::function<bool()> predicate;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace detail

/// Runs the routines and tasks of one engine context. Internal to the engine.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Takes the routine and runs it up to its first wait.
    RoutineHandle Start(Routine routine, const Object* owner, bool stopWhenInactive, bool isTask);
    void Stop(RoutineHandle handle);
    void StopIfOwnedBy(RoutineHandle handle, ObjectId owner);
    /// Stops the owner's routines (only those that end on deactivation, when onlyStopWhenInactive).
    void StopOwnedBy(ObjectId owner, bool onlyStopWhenInactive);
    bool IsRunning(RoutineHandle handle) const;

    /// Resumes every routine whose wait is over (the pass after Update).
    void RunPass(std::uint64_t frame, double time, double unscaledTime);
    /// Resumes routines waiting for the end of the frame.
    void RunEndOfFramePass();
    /// Destroys the frames of finished and stopped routines.
    void Collect();
    void Clear();

private:
    void Resume(detail::RoutineState& state);
    bool OwnerGone(const detail::RoutineState& state) const;

    std::vector<std::unique_ptr<detail::RoutineState>> states_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
