#include "engine/ui/UiContext.h"

#include <cstdint>
#include <map>

#include "engine/core/Engine.h"

namespace engine {

UiContext& UiContext::Current() {
    // Context ids are never reused, so an entry cannot be mistaken for a later context's.
    static std::map<std::uint32_t, UiContext> contexts;
    static UiContext none;
    static std::uint32_t lastId = 0;
    static UiContext* last = nullptr;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return none;
    // Map nodes never move, so the last context's entry can be kept at hand.
    if (last && lastId == engine->contextId()) return *last;
    lastId = engine->contextId();
    last = &contexts[lastId];
    return *last;
}

}  // namespace engine
