#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = DemangledTypeName(type);
    // Strip the namespace of the outermost name only (before any template argument list).
    const auto templateStart = full.find('<');
    const auto head = full.substr(0, templateStart);
    const auto sep = head.rfind("::");
    return sep == std::string::npos ? full : full.substr(sep + 2);
}

}  // namespace Engine
