#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/framework/Worker.h"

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

/// Runs a worker and calls back on the main thread, in the first frame after the job has stopped,
/// then removes its own object.
class WorkerBehaviour : public engine::Behaviour {
public:
    using FinishedCallback = std::function<void(Worker& worker)>;

    /// A new object named "worker" carrying a behaviour that runs the worker.
    static WorkerBehaviour* StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);
    /// Keeps both and starts the worker's thread.
    void Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

protected:
    void Update() override;
    /// Asks an unfinished job to stop: nobody is left to take its result.
    void OnDestroy() override;

private:
    std::shared_ptr<Worker> worker;
    FinishedCallback finishedCallback;
};

}  // namespace zentu
