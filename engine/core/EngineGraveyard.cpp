/*
 * Takes objects out of service in stages: a request is queued, FlushDestroys runs the teardown
 * hooks and unregisters the object, and FreeGraveyard later releases the memory. Between the last
 * two, ownership sits in the dead lists, so raw pointers still held by running code stay valid
 * until then. The destroyQueued_ flag drops repeated requests, and destroying_ keeps a teardown
 * from starting twice.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/EngineGuarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// Destroy requests, the teardown they run at the frame's end, and the graveyard that frees them.

void Engine::Retire(EngineKey, std::unique_ptr<Component> component) {
    Unregister(component.get());
    deadComponents_.push_back(std::move(component));
}

void Engine::QueueDestroy(EngineKey, Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying a transform is not allowed; destroy its game object instead");
            return;
        }
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    pendingDestroy_.emplace_back(object);
}

void Engine::FlushDestroys() {
    // Hooks run below may queue further destroys; these land in the emptied member and are handled
    // by another round of the same flush.
    while (!pendingDestroy_.empty()) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const auto& ref : list) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                TearDown(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                TearDownComponent(c);
        }
    }
}

void Engine::TearDown(GameObject* go) {
    if (!go->IsAlive() || go->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Marked before any hook runs, so a hook that toggles an object in this subtree triggers no
    // Awake or OnEnable, and a nested TearDown inside it returns at once.
    for (GameObject* g : subtree) g->destroying_ = true;
    std::vector<Behaviour*> list;
    for (GameObject* g : subtree)
        for (const auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
    // The OnDisable calls for the whole subtree come before its first OnDestroy. The flag is
    // cleared before the call so that OnDisable is sent once.
    for (Behaviour* b : list) {
        if (!b->enableNotified_) continue;
        b->enableNotified_ = false;
        detail::Guarded("OnDisable", b, [b] { b->OnDisable(); });
    }
    for (Behaviour* b : list)
        if (b->awoken_) detail::Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
    for (Behaviour* b : list) {
        routines_.StopOwnedBy(b->objectId(), false);
        CancelInvokes({}, b, nullptr);
        ForgetBehaviour({}, b);
    }
    // Unregistered after the hooks, which therefore still find the subtree registered.
    for (GameObject* g : subtree) {
        for (const auto& c : g->components_) {
            routines_.StopOwnedBy(c->objectId(), false);
            Unregister(c.get());
        }
        routines_.StopOwnedBy(g->objectId(), false);
        Unregister(g);
    }
    // The root alone is detached; its descendants stay owned by their parents and are freed with
    // it.
    if (auto owned = DetachFromOwner({}, go)) deadObjects_.push_back(std::move(owned));
}

void Engine::TearDownComponent(Component* component) {
    if (!component->IsAlive() || component->destroying_) return;
    component->destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        if (b->enableNotified_) {
            b->enableNotified_ = false;
            detail::Guarded("OnDisable", b, [b] { b->OnDisable(); });
        }
        if (b->awoken_) detail::Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
        CancelInvokes({}, b, nullptr);
        ForgetBehaviour({}, b);
    }
    routines_.StopOwnedBy(component->objectId(), false);
    Unregister(component);
    GameObject* go = component->gameObject_;
    auto& list = go->components_;
    auto it =
        std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Engine::TearDownScene(Scene* scene) {
    scene->loaded_ = false;
    // OnDestroy may add new roots to the scene, so the loop runs until none remain; each round
    // works on a copy because TearDown changes roots_.
    while (!scene->roots_.empty()) {
        std::vector<GameObject*> roots;
        for (const auto& r : scene->roots_) roots.push_back(r.get());
        for (GameObject* r : roots) TearDown(r);
    }
    if (activeScene_ == scene) activeScene_ = nullptr;
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& p) { return p.get() == scene; });
    if (it != scenes_.end()) {
        deadScenes_.push_back(std::move(*it));
        scenes_.erase(it);
    }
    // The last scene in the list takes over: with [Menu, Level] and Level torn down while active,
    // Menu becomes active.
    if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.back().get();
}

// Freeing runs destructors, and a destructor may retire or bury more (an owner releasing what it
// holds), so free until every list stays empty.
void Engine::FreeGraveyard() {
    while (!deadObjects_.empty() || !deadComponents_.empty() || !deadScenes_.empty()) {
        // Moved to locals so that destructors push into the emptied members, not into a vector
        // being destroyed. The locals die in reverse order: scenes, components, objects.
        auto objects = std::move(deadObjects_);
        auto components = std::move(deadComponents_);
        auto scenes = std::move(deadScenes_);
        deadObjects_.clear();
        deadComponents_.clear();
        deadScenes_.clear();
    }
}

}  // namespace engine
