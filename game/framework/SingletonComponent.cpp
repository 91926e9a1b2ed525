/*
 * Makes a readable type name by demangling the compiler's name and turning "::" into a dot, so
 * zentu::SaveManager becomes zentu.SaveManager.
 */
#include "game/framework/SingletonComponent.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace singleton_detail {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string_view source = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    name.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == ':' && i + 1 < source.size() && source[i + 1] == ':') {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(source[i]);
        }
    }
    return name;
}

}  // namespace singleton_detail
