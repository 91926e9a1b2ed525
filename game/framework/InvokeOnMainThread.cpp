/*
 * Passes work from any thread to the engine's main-thread queue. CreateInstance publishes the
 * instance and queue under one mutex, Action reads the queue under it, and OnDestroy withdraws
 * both.
 */
#include "game/framework/InvokeOnMainThread.h"

#include <mutex>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"

namespace zentu {

namespace {

// Read by other threads, so the instance's queue sits behind a lock of its own.
std::mutex lockObj;
std::shared_ptr<engine::MainThreadQueue> queue;
engine::Ref<InvokeOnMainThread> instance;

}  // namespace

InvokeOnMainThread* InvokeOnMainThread::Instance() {
    std::lock_guard lock(lockObj);
    return instance.Get();
}

void InvokeOnMainThread::CreateInstance() {
    if (Instance() != nullptr) return;
    engine::GameObject* go = engine::GameObject::Create("InvokeOnMainThread");
    auto* component = go->AddComponent<InvokeOnMainThread>();
    engine::SceneManager::KeepAlive(go);
    // Locked only now because Instance() above takes the same non-recursive mutex.
    std::lock_guard lock(lockObj);
    instance = component;
    queue = engine::MainThread::Queue();
}

void InvokeOnMainThread::Action(QueuedAction action, std::any arg) {
    std::shared_ptr<engine::MainThreadQueue> target;
    {
        std::lock_guard lock(lockObj);
        // The shared copy keeps the queue alive if OnDestroy resets the global pointer before the
        // post.
        target = queue;
    }
    if (!target || !action) return;
    target->Post([action = std::move(action), arg = std::move(arg)]() mutable { action(std::move(arg)); });
}

void InvokeOnMainThread::OnDestroy() {
    std::lock_guard lock(lockObj);
    // A component that is not the registered one must not withdraw the live instance's queue.
    if (instance.Get() == this || instance.Get() == nullptr) {
        instance.Reset();
        queue.reset();
    }
}

}  // namespace zentu
