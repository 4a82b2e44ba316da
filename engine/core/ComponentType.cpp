/*
 * Turns compiler type names into readable ones and hands out dense type ids.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace engine::detail {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // When demangling fails the raw name is used; free accepts the null result.
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

int NextComponentTypeId() {
    static std::atomic<int> next{0};
    return next++;
}

}  // namespace engine::detail
