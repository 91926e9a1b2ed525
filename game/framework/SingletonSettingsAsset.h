#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Log.h"

namespace zentu {

namespace settings_detail {
/// The type's name without its namespaces ("MobileAdsSettings").
std::string ShortTypeName(const std::type_info& type);
}  // namespace settings_detail

/// A settings asset (not a component) loaded once from the resources under its type's short
/// name; when there is none, an in-memory instance with default values stands in (nothing is
/// written). `T` is the deriving class itself and must be default-constructible.
template <class T>
class SingletonSettingsAsset {
public:
    /// Loads the asset stored at a resource path; null when there is none.
    using Loader = std::function<std::unique_ptr<T>(std::string_view path)>;

    /// The asset, loaded (or made) on first use.
    static T& Instance() {
        if (!instance) GetInstance(settings_detail::ShortTypeName(typeid(T)));
        return *instance;
    }

    /// Where the assets come from (the resources of the build); unset: nothing is found.
    static void SetLoader(Loader load) { loader = std::move(load); }
    /// Forgets the loaded instance and the loader.
    static void Reset() {
        instance.reset();
        loader = nullptr;
    }

protected:
    SingletonSettingsAsset() = default;

private:
    static void GetInstance(const std::string& name) {
        if (loader) instance = loader(name);
        if (!instance) {
            engine::Log::Info("Creating Resources/" + name + ".asset");
            instance = std::make_unique<T>();
        }
    }

    static inline std::unique_ptr<T> instance;
    static inline Loader loader;
};

}  // namespace zentu
