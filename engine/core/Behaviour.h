#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

/// A component with the lifecycle hooks, an enabled flag, timed routines and delayed named calls.
/// Override only the hooks you need; the engine calls them, a subclass never calls the base.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    /// OnEnable/OnDisable run when the effective state changes.
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;

    /// Starts a routine owned by this behaviour; it runs at once up to its first wait. It ends with
    /// the behaviour, and when the object goes inactive. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this behaviour; unknown or finished handles are ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls `call` after `seconds` of game (scaled) time, under the given name. Repeated calls
    /// schedule repeated calls. Pending calls end with the behaviour.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    /// Same with a member function of the behaviour: Invoke("Close", 0.5f, &Popup::Close).
    template <class T>
    void Invoke(std::string name, float seconds, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        Invoke(std::move(name), seconds, [self, method] { (self->*method)(); });
    }
    /// Cancels every pending call of this behaviour under the name (or all of them).
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Behaviour() = default;

    /// Once, when the object is first active (after the whole scene or prefab was built).
    virtual void Awake() {}
    /// Each time the behaviour becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    /// After every Update and the routines of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// When torn down, if Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool deferred_ = false;  // created inside a builder: wakes when the build ends
    std::size_t listIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
