#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Behaviour.h"
#include "game/framework/Worker.h"

namespace zentu {

/// A job run on a thread of its own, step by step until it stops.
class Worker : public Glyphor::Worker {
public:
    /// Joins the job's thread, so a worker never outlives its run.
    ~Worker() override;

    /// Starts a new thread whose entry is `Run()`. An exception from the job is logged there and the
    /// worker counts as stopped, rather than ending the process.
    void StartWorker();

private:
    // The framework's jobs are never seeded.
    void BeginWithSeed(int) final {}

    std::thread thread;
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
    /// Asks an unfinished job to stop, so that releasing it (which joins its thread) waits for one
    /// step at most rather than for the whole job.
    void OnDestroy() override;

private:
    std::shared_ptr<Worker> worker;
    FinishedCallback finishedCallback;
};

}  // namespace zentu
