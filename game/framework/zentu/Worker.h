#pragma once

#include <atomic>
#include <memory>

#include "game/framework/glyphor/Worker.h"

namespace zentu {

/// A job run on a thread of its own, step by step until it stops. Owned by a shared_ptr: the thread
/// keeps the worker alive until its run has ended, so dropping the last other owner never frees a
/// job that is still running.
class Worker : public Glyphor::Worker, public std::enable_shared_from_this<Worker> {
public:
    /// Starts a new thread whose entry is `Run()` (once; later calls do nothing). An exception from
    /// the job is logged there and the worker counts as stopped, rather than ending the process.
    /// Throws std::bad_weak_ptr when the worker is not owned by a shared_ptr.
    void StartWorker();

private:
    // The framework's jobs are never seeded.
    void BeginWithSeed(int) final {}

    std::atomic<bool> started{false};
};

}  // namespace zentu
