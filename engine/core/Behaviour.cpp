#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() {
    if (Engine* e = Engine::FindContext(objectId().context)) e->ForgetBehaviour({}, this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    context().RefreshBehaviour({}, this);
}

bool Behaviour::isActiveAndEnabled() const {
    // Answers from the stored flag and does not work out the state anew from enabled_ and the
    // object.
    return enableNotified_;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // The object is tested first because the checks after it, and name() in the warning,
    // dereference it.
    if (!gameObject() || !gameObject()->activeInHierarchy() || !IsAlive()) {
        Log::Warning("Routine not started: \"" + (gameObject() ? name() : std::string("?")) +
                     "\" is inactive");
        return {};
    }
    return context().routines().Start(std::move(routine), this, true, false);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    // Only this behaviour's own routines may be stopped through it.
    context().routines().StopIfOwnedBy(handle, objectId());
}

void Behaviour::StopAllRoutines() {
    context().routines().StopOwnedBy(objectId(), false);
}

void Behaviour::Invoke(std::string name, float seconds, std::function<void()> call) {
    if (!IsAlive() || !call) return;
    context().AddInvoke({}, this, std::move(name), seconds, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
    context().CancelInvokes({}, this, &name);
}
void Behaviour::CancelInvoke() {
    context().CancelInvokes({}, this, nullptr);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return context().HasInvokes({}, this, &name);
}
bool Behaviour::IsInvoking() const {
    return context().HasInvokes({}, this, nullptr);
}

}  // namespace engine
