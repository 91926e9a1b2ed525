/*
 * Keeps what follows the last dot of the full type name, so zentu.MobileAdsSettings gives
 * MobileAdsSettings; a name without dots stays whole.
 */
#include "game/framework/SingletonSettingsAsset.h"

#include "game/framework/SingletonComponent.h"

namespace zentu::settings_detail {

std::string ShortTypeName(const std::type_info& type) {
    std::string name = singleton_detail::FullTypeName(type);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace zentu::settings_detail
