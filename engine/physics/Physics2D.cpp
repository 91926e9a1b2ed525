/*
 * Gives each engine context its own physics world and steps it from the frame loop. The world is
 * owned by a driver component on a holder object, and a map from context id to driver finds it
 * again. World creates it on demand, FindWorld only looks, and Configure swaps in a new one.
 * Bodies and colliders keep weak handles, so the driver's end is what ends the world.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody2D.h"

namespace engine {
namespace {

/// Holds a context's world on a kept-alive object and steps it once per frame.
class PhysicsDriver2D final : public Component {
public:
    // The engine is remembered so that the destructor removes the hook from the one it was added
    // to, whichever is current by then. The hook captures this and must not outlive the driver.
    explicit PhysicsDriver2D(const PhysicsSettings2D& settings)
        : world(std::make_shared<PhysicsWorld2D>(settings)), engine_(&Engine::Current()) {
        hook_ = engine_->AddFrameHook(FramePhase::Update, [this] { Tick(); });
    }
    ~PhysicsDriver2D() override { engine_->RemoveFrameHook(hook_); }

    std::shared_ptr<PhysicsWorld2D> world;

private:
    // The called method must not destroy the body, because the loop reads GetNext from it
    // afterwards. Standalone colliders' bodies are static and are passed over.
    void ForEachBody(void (PhysicsBody2D::*fn)()) {
        for (b2Body* b = world->Solver().GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() == b2_staticBody) continue;
            if (auto* link = reinterpret_cast<PhysicsBody2D*>(b->GetUserData().pointer)) (link->*fn)();
        }
    }
    // Push comes first so that a step starts from poses set by code. Frames shorter than a step
    // may run none, and then there is no new pose to pull.
    void Tick() {
        ForEachBody(&PhysicsBody2D::PushTransform);
        if (world->Advance(Time::deltaTime()) > 0) ForEachBody(&PhysicsBody2D::PullTransform);
    }

    Engine* engine_;
    int hook_ = 0;
};

// A lookup cache only: a handle from another context never reads as live.
std::unordered_map<std::uint32_t, Ref<PhysicsDriver2D>>& Drivers() {
    static std::unordered_map<std::uint32_t, Ref<PhysicsDriver2D>> drivers;
    return drivers;
}

PhysicsDriver2D& Install(const PhysicsSettings2D& settings) {
    Engine& engine = Engine::Current();
    Ref<PhysicsDriver2D>& slot = Drivers()[engine.contextId()];
    // One driver per context: the old holder is destroyed before its slot is reused.
    if (PhysicsDriver2D* old = slot.Get()) Destroy(old->gameObject());
    GameObject* holder = GameObject::Create("[Physics2D]");
    engine.KeepAlive(holder);
    auto* driver = holder->AddComponent<PhysicsDriver2D>(settings);
    slot = driver;
    return *driver;
}

}  // namespace

// The map entry can outlast its driver, so both a missing entry and an emptied reference give
// null.
PhysicsWorld2D* Physics2D::FindWorld() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    auto it = Drivers().find(engine->contextId());
    if (it == Drivers().end()) return nullptr;
    PhysicsDriver2D* driver = it->second.Get();
    return driver ? driver->world.get() : nullptr;
}

PhysicsWorld2D& Physics2D::World() {
    if (PhysicsWorld2D* w = FindWorld()) return *w;
    return *Install({}).world;
}

std::weak_ptr<PhysicsWorld2D> Physics2D::WorldHandle() {
    // Makes sure the slot holds a live driver, which the next line dereferences unchecked.
    World();
    return Drivers()[Engine::Current().contextId()].Get()->world;
}

void Physics2D::Configure(const PhysicsSettings2D& settings) { Install(settings); }

}  // namespace engine
