#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() {
    if (Engine* e = Engine::CurrentOrNull()) e->ForgetBehaviour(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::Current().RefreshBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const { return enableNotified_; }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy() || !IsAlive()) {
        Log::Warning("Routine not started: \"" + (gameObject() ? name() : std::string("?")) + "\" is inactive");
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), this, true, false);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    // Only this behaviour's own routines may be stopped through it.
    Engine::Current().routines().StopIfOwnedBy(handle, objectId());
}

void Behaviour::StopAllRoutines() { Engine::Current().routines().StopOwnedBy(objectId(), false); }

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> call) {
    if (!IsAlive() || !call) return;
    Engine::Current().AddInvoke(this, std::move(name), seconds, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) { Engine::Current().CancelInvokes(this, &name); }
void Behaviour::CancelInvoke() { Engine::Current().CancelInvokes(this, nullptr); }
bool Behaviour::IsInvoking(std::string_view name) const { return Engine::Current().HasInvokes(this, &name); }
bool Behaviour::IsInvoking() const { return Engine::Current().HasInvokes(this, nullptr); }

}  // namespace engine
