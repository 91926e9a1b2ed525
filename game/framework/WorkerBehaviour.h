#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/framework/zentu/Worker.h"

namespace zentu {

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
