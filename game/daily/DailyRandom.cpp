/*
 * Sends each draw to the function scripted for the current engine context, or to the engine's
 * random source when that function is empty. The script lives in per-context state, so scripting
 * one context leaves the others alone.
 */
#include "game/daily/DailyRandom.h"

#include <utility>

#include "engine/core/ContextState.h"
#include "engine/core/Random.h"

namespace Glyphor {

namespace {
struct DailyRandomState {
    DailyRandom::Script script;
};
DailyRandom::Script& Current() {
    return engine::ContextState<DailyRandomState>().script;
}
}  // namespace

int DailyRandom::Range(int min, int maxExclusive) {
    if (auto& f = Current().rangeInt) return f(min, maxExclusive);
    return engine::Random::Range(min, maxExclusive);
}

float DailyRandom::Range(float min, float max) {
    if (auto& f = Current().rangeFloat) return f(min, max);
    return engine::Random::Range(min, max);
}

engine::Vector2 DailyRandom::insideUnitCircle() {
    if (auto& f = Current().insideUnitCircle) return f();
    return engine::Random::insideUnitCircle();
}

void DailyRandom::SetScript(Script script) {
    // Replaces all three functions at once, so a draw left empty in the new script returns to the
    // engine even if it was scripted before.
    Current() = std::move(script);
}

}  // namespace Glyphor
