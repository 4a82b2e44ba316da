#include "game/state/CreateSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Strip the namespaces of the type itself, not those inside template arguments.
    const auto pos = name.rfind("::", name.find('<'));
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace game
