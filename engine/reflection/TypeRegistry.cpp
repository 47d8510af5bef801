/*
 * Holds modules and their types in the order added and finds a type by walking them in that order,
 * so the first match wins. Modules and types are held by unique_ptr, so the references handed out
 * for filling in stay valid as the lists grow, until Clear.
 */
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

ReflectedModule& TypeRegistry::AddModule(const std::string& fullName) {
    auto module = std::make_unique<ReflectedModule>();
    module->fullName = fullName;
    modules_.push_back(std::move(module));
    return *modules_.back();
}

ReflectedType& TypeRegistry::AddType(ReflectedModule& module, const std::string& name, const std::string& nameSpace,
                                     const ReflectedType* enclosing) {
    auto type = std::make_unique<ReflectedType>();
    type->name = name;
    type->nameSpace = nameSpace;
    // A type Inner nested in Game.Outer becomes Game.Outer+Inner; nameSpace then plays no part in
    // the full name.
    if (enclosing) type->fullName = enclosing->fullName + "+" + name;
    else type->fullName = nameSpace.empty() ? name : nameSpace + "." + name;
    type->module = &module;
    module.types.push_back(std::move(type));
    return *module.types.back();
}

const ReflectedType* TypeRegistry::FindByFullName(const std::string& fullName) const {
    for (const auto& module : modules_)
        for (const auto& type : module->types)
            if (type->fullName == fullName) return type.get();
    return nullptr;
}

const ReflectedType* TypeRegistry::TypeOf(const Boxed& object) const {
    if (!object.has_value()) return nullptr;
    if (object.type() == typeid(const ReflectedType*)) return std::any_cast<const ReflectedType*>(object);
    // The boxed pointer type must match exactly: a const T* or a pointer to a base does not find
    // T.
    for (const auto& module : modules_)
        for (const auto& type : module->types)
            if (type->objectType && *type->objectType == std::type_index(object.type())) return type.get();
    return nullptr;
}

}  // namespace Engine
