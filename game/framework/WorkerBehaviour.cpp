/*
 * Polls a worker once per frame, so the finished callback runs from Update and not on the worker's
 * thread.
 */
#include "game/framework/WorkerBehaviour.h"

#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zentu {

WorkerBehaviour* WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker,
                                              FinishedCallback finishedCallback) {
    auto* behaviour = engine::GameObject::Create("worker")->AddComponent<WorkerBehaviour>();
    behaviour->Run(std::move(worker), std::move(finishedCallback));
    return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> newWorker, FinishedCallback callback) {
    worker = std::move(newWorker);
    finishedCallback = std::move(callback);
    if (worker) worker->StartWorker();
}

void WorkerBehaviour::Update() {
    if (!worker || !worker->Stopped()) return;
    // Emptying the member first means OnDestroy finds nothing to stop, while the local pointer
    // keeps the worker alive through the callback.
    std::shared_ptr<Worker> done = std::move(worker);
    worker.reset();
    if (finishedCallback) finishedCallback(*done);
    engine::Destroy(gameObject());
}

void WorkerBehaviour::OnDestroy() {
    // Reached with a worker still held only when the object goes before Update saw the job finish;
    // the callback is then not called.
    if (worker && !worker->Stopped()) worker->Stop();
}

}  // namespace zentu
