/*
 * Decides when behaviours get their callbacks. Activation changes go through RefreshBehaviour,
 * which compares the wanted state with the flags on the behaviour and sends what is due; the Start
 * and Update passes then walk behaviours_ by index and rely on those flags. Callbacks can create
 * or destroy behaviours, so removal leaves a null in the list and CompactBehaviours closes the
 * gaps at the end of the frame.
 */
#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/EngineGuarded.h"
#include "engine/core/GameObject.h"

namespace engine {

// Awake/OnEnable on activation, deferred while a scene builds, and the Start and Update passes.

void Engine::OnComponentAdded(EngineKey, GameObject* go, Component* component) {
    (void)go;
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    b->listIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    if (buildDepth_ > 0) {
        b->deferred_ = true;
        builtBehaviours_.emplace_back(b);
        return;
    }
    RefreshBehaviour({}, b);
}

// Leaves a hole instead of erasing, so running passes and the listIndex_ of other behaviours stay
// right. A second call finds no matching index and clears nothing.
void Engine::ForgetBehaviour(EngineKey, Behaviour* behaviour) {
    if (behaviour->listIndex_ < behaviours_.size() && behaviours_[behaviour->listIndex_] == behaviour) {
        behaviours_[behaviour->listIndex_] = nullptr;
        behavioursDirty_ = true;
    }
    behaviour->listIndex_ = static_cast<std::size_t>(-1);
}

void Engine::RefreshActivation(EngineKey, GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<Behaviour>> list;
    for (GameObject* go : subtree)
        for (const auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (const auto& ref : list)
        if (Behaviour* b = ref.Get()) RefreshBehaviour({}, b);
}

void Engine::RefreshBehaviour(EngineKey, Behaviour* b) {
    if (!b || b->deferred_ || b->destroying_ || !b->gameObject_ || b->gameObject_->destroying_) return;
    bool active = b->gameObject_->activeInHierarchy();
    if (!b->awoken_) {
        if (!active) return;
        // Set before the call so that a refresh triggered from within Awake does not run it again.
        b->awoken_ = true;
        detail::Guarded("Awake", b, [b] { b->Awake(); });
        if (!b->IsAlive() || b->destroying_ || b->gameObject_->destroying_) return;
        // Read again because Awake may have deactivated the object. A disabled behaviour on an
        // active object gets Awake but no OnEnable.
        active = b->gameObject_->activeInHierarchy();
    }
    const bool want = active && b->enabled_;
    if (want != b->enableNotified_) {
        b->enableNotified_ = want;
        if (want)
            detail::Guarded("OnEnable", b, [b] { b->OnEnable(); });
        else
            detail::Guarded("OnDisable", b, [b] { b->OnDisable(); });
    }
    // An inactive object stops its behaviour's routines; merely disabling the behaviour does not.
    if (b->IsAlive() && !b->gameObject_->activeInHierarchy()) routines_.StopOwnedBy(b->objectId(), true);
}

void Engine::BeginBuild(EngineKey) {
    ++buildDepth_;
}

void Engine::EndBuild(EngineKey) {
    if (--buildDepth_ > 0) return;
    auto list = std::move(builtBehaviours_);
    builtBehaviours_.clear();
    // All flags are cleared before the first Awake, so an Awake that activates another built
    // object wakes its behaviours at once.
    for (const auto& ref : list)
        if (Behaviour* b = ref.Get()) b->deferred_ = false;
    for (const auto& ref : list)
        if (Behaviour* b = ref.Get()) RefreshBehaviour({}, b);
}

void Engine::ForEachAwakeActiveBehaviour(const std::function<void(Behaviour*)>& fn) {
    std::vector<Ref<Behaviour>> list;
    for (Behaviour* b : behaviours_)
        if (b && b->awoken_ && !b->destroying_ && b->gameObject_->activeInHierarchy()) list.emplace_back(b);
    for (const auto& ref : list)
        if (Behaviour* b = ref.Get()) fn(b);
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    behavioursDirty_ = false;
    std::size_t out = 0;
    for (Behaviour* b : behaviours_) {
        if (!b) continue;
        b->listIndex_ = out;
        // Writing in place works because out never passes the read position: [A, null, B] becomes
        // [A, B], and B's index changes from 2 to 1.
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
}

void Engine::StartPass() {
    // The size is read anew each time, so enabled behaviours added by a Start are started in this
    // same pass.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || !b->enableNotified_) continue;
        b->started_ = true;
        detail::Guarded("Start", b, [b] { b->Start(); });
    }
}

void Engine::UpdatePass(bool late) {
    // Behaviours added during the pass are left out: they have not had Start yet, which comes with
    // the next frame's StartPass.
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->enableNotified_) continue;
        if (late)
            detail::Guarded("LateUpdate", b, [b] { b->LateUpdate(); });
        else
            detail::Guarded("Update", b, [b] { b->Update(); });
    }
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the callbacks, so paused() already gives the new value inside them.
    paused_ = paused;
    Scope scope(*this);
    ForEachAwakeActiveBehaviour([paused](Behaviour* b) {
        detail::Guarded("OnApplicationPause", b, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Engine::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    Scope scope(*this);
    ForEachAwakeActiveBehaviour([focused](Behaviour* b) {
        detail::Guarded("OnApplicationFocus", b, [b, focused] { b->OnApplicationFocus(focused); });
    });
}

}  // namespace engine
