#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A type's name without its namespace: "OvKit::MonoBehaviourEvents" gives "MonoBehaviourEvents".
std::string DemangledTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeNameOf() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace Engine
