#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct ContextManager {
    std::uint32_t context = 0;
    std::weak_ptr<TweenManager> manager;
};

// Only weak entries live here: each manager is owned by its context's frame hook, so it goes when the
// context goes and nothing carries over from one context (or test) to the next.
std::vector<ContextManager>& Registry() {
    static std::vector<ContextManager> registry;
    return registry;
}

}  // namespace

TweenManager& Tweens::Manager() {
    Engine& engine = Engine::Current();
    auto& registry = Registry();
    std::erase_if(registry, [](const ContextManager& m) { return m.manager.expired(); });
    for (const ContextManager& m : registry) {
        if (m.context != engine.contextId()) continue;
        if (std::shared_ptr<TweenManager> live = m.manager.lock()) return *live;
    }
    auto manager = std::make_shared<TweenManager>();
    Engine* owner = &engine;
    engine.AddFrameHook(FramePhase::Update, [manager, owner] {
        manager->Update(owner->time().deltaTime, owner->time().unscaledDeltaTime);
    });
    registry.push_back({engine.contextId(), manager});
    return *manager;
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return Manager().Kill(target, complete);
}

bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    return Manager().IsTweening(target);
}

TweenTarget TargetOf(const Object& object) {
    return TweenTarget{&object, [id = object.objectId()] { return detail::IsLive(id); }};
}

}  // namespace engine
