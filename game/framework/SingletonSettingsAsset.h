#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace zentu {

namespace settings_detail {
/// The type's name without its namespaces ("MobileAdsSettings").
std::string ShortTypeName(const std::type_info& type);
}  // namespace settings_detail

/// A settings asset (not a component) loaded once from the resources under its type's short
/// name; when there is none, an in-memory instance with default values stands in (nothing is
/// written). `T` is the deriving class itself and default-constructible; it reads its resource
/// through `static std::unique_ptr<T> FromResource(const engine::TextAsset&)` (null: unreadable).
template <class T>
class SingletonSettingsAsset {
public:
    /// The asset, loaded (or made) on first use.
    static T& Instance() {
        if (!Stored()) GetInstance(settings_detail::ShortTypeName(typeid(T)));
        return *Stored();
    }

    /// Forgets the instance, so the next use loads again.
    static void ResetInstance() { Stored().reset(); }

protected:
    SingletonSettingsAsset() = default;

private:
    static void GetInstance(const std::string& name) {
        std::unique_ptr<T>& instance = Stored();
        if constexpr (requires(const engine::TextAsset& asset) {
                          { T::FromResource(asset) } -> std::same_as<std::unique_ptr<T>>;
                      }) {
            if (auto asset = engine::Resources::LoadText(name)) instance = T::FromResource(*asset);
        }
        if (!instance) {
            engine::Log::Info("Creating Resources/" + name + ".asset");
            instance = std::make_unique<T>();
        }
    }

    // One slot per engine context: each context loads its own asset.
    struct InstanceSlot {
        std::unique_ptr<T> instance;
    };
    static std::unique_ptr<T>& Stored() { return engine::ContextState<InstanceSlot>().instance; }
};

}  // namespace zentu
