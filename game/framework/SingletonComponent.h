#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/ContextState.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace singleton_detail {

/// The two copies of the scene-singleton base.
enum class Flavour {
    Framework,  ///< `zentu`: warns when `Instance` finds nothing; `Exists` never searches
    Puzzle,     ///< `Glyphor`: silent; `Exists` goes through `Instance`
};

/// The type's full name, namespaces joined by dots ("zentu.PopupManager").
std::string FullTypeName(const std::type_info& type);

/// A component that exists once in the loaded scenes and is reached through `T::Instance()`.
/// `T` is the deriving class itself, so each derived class has its own instance.
template <class T, Flavour flavour>
class SingletonBase : public engine::Behaviour {
public:
    /// The registered component; when none is (or it was destroyed), the first active `T` in the
    /// loaded scenes, which is then stored. Null when there is none.
    static T* Instance() {
        T* found = nullptr;
        if (engine::Engine::CurrentOrNull() != nullptr) {
            engine::Ref<T>& instance = Stored();
            if (T* stored = instance.Get()) return stored;
            instance = engine::FindObjectOfType<T>();
            found = instance.Get();
        }
        if constexpr (flavour == Flavour::Framework) {
            if (found == nullptr) {
                engine::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                                     FullTypeName(typeid(T)) + ".");
            }
        }
        return found;
    }

    /// Whether there is an instance. The framework copy only tests what is registered (no search,
    /// no warning); the puzzle copy goes through `Instance()` and may find and store one.
    static bool Exists() {
        if constexpr (flavour == Flavour::Framework) {
            return engine::Engine::CurrentOrNull() != nullptr && Stored().Get() != nullptr;
        } else {
            return Instance() != nullptr;
        }
    }

    /// Registers this object's first `T`; false (with a warning) when another one is registered.
    /// The refused component keeps running, unregistered.
    bool SetInstance() {
        T* mine = gameObject()->template GetComponent<T>();
        engine::Ref<T>& instance = Stored();
        T* stored = instance.Get();
        if (stored != nullptr && stored != mine) {
            engine::Log::Warning("[SingletonComponent] Instance already set for type " +
                                 FullTypeName(typeid(T)));
            return false;
        }
        instance = mine;
        return true;
    }

protected:
    SingletonBase() = default;

    /// Creation work of the derived class; runs after registration.
    virtual void OnAwake() {}

private:
    void Awake() final {
        SetInstance();
        OnAwake();
    }

    // One slot per engine context, so each context has its own instance.
    struct InstanceSlot {
        engine::Ref<T> instance;
    };
    static engine::Ref<T>& Stored() { return engine::ContextState<InstanceSlot>().instance; }
};

}  // namespace singleton_detail

namespace zentu {
/// The framework's scene singleton: `class PopupManager : public zentu::SingletonComponent<PopupManager>`.
template <class T>
using SingletonComponent = singleton_detail::SingletonBase<T, singleton_detail::Flavour::Framework>;
}  // namespace zentu

namespace Glyphor {
/// The word-puzzle core's scene singleton: `class GameController : public
/// Glyphor::SingletonComponent<GameController>`.
template <class T>
using SingletonComponent = singleton_detail::SingletonBase<T, singleton_detail::Flavour::Puzzle>;
}  // namespace Glyphor
