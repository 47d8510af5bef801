/*
 * Finds types and members by name in the engine's type registry and works them through the
 * accessor functions stored there. The header's templates settle the type and object, call the
 * boxed functions here, and then unbox the result into the kind the caller wants. Failures are
 * logged here and come back as an empty box, which the templates turn into T{}.
 */
#include "kit/OvUtils/Reflection/ReflectionHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"

namespace OvKit {
namespace {

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    // Without this check std::equal would read past the end of a text shorter than the prefix.
    if (prefix.size() > text.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // The casts are needed because tolower is undefined for negative char values.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Lets the error messages be built when the type look-up itself gave null.
std::string TypeName(const Engine::ReflectedType* type) { return type ? type->name : std::string("<no type>"); }

// The property, else the field, of that name and kind.
const Engine::ReflectedMember* FindMember(const Engine::ReflectedType* type, const std::string& name, bool isStatic) {
    if (!type) return nullptr;
    // Properties get a full pass first, so one wins over a field of the same name even if the
    // field is listed earlier.
    for (bool property : {true, false})
        for (const auto& member : type->members)
            if (member.name == name && member.isStatic == isStatic && member.isProperty == property) return &member;
    return nullptr;
}

}  // namespace

const Engine::ReflectedType* ReflectionHelper::FindClass(const std::string& classname, const std::string& assembly) {
    // Gathered into one list so that a full-name match in a late module beats an own-name match in
    // an early one.
    std::vector<const Engine::ReflectedType*> types;
    for (const auto& module : Engine::TypeRegistry::Instance().Modules()) {
        if (!assembly.empty() && !StartsWithIgnoringCase(module->fullName, assembly)) continue;
        for (const auto& type : module->types) types.push_back(type.get());
    }
    for (const auto* type : types)
        if (type->fullName == classname) return type;
    for (const auto* type : types)
        if (type->name == classname) return type;
    for (const auto* type : types)
        if ((type->nameSpace.empty() ? type->name : type->nameSpace + "." + type->name) == classname) return type;
    return nullptr;
}

Engine::Boxed ReflectionHelper::GetBoxed(const Type* classFound, const std::string& name, const Boxed& obj) {
    // An empty obj selects static members only, a filled one per-object members only.
    const Engine::ReflectedMember* member = FindMember(classFound, name, !obj.has_value());
    if (!member || !member->get) {
        Engine::Log::Error("Can't get value of {}.{}", TypeName(classFound), name);
        return {};
    }
    return member->get(obj);
}

void ReflectionHelper::SetBoxed(const Type* classFound, const std::string& name, const Boxed& value, const Boxed& obj) {
    const Engine::ReflectedMember* member = FindMember(classFound, name, !obj.has_value());
    if (!member || !member->set) {
        Engine::Log::Error("Can't set value of {}.{}", TypeName(classFound), name);
        return;
    }
    member->set(obj, value);
}

Engine::Boxed ReflectionHelper::InvokeBoxed(const Type* classFound, const std::string& methodName, const Boxed& obj,
                                            const std::vector<Boxed>& arguments) {
    if (classFound) {
        for (const auto& method : classFound->methods) {
            // Overloads are told apart by parameter count alone; argument kinds are not compared.
            if (method.name != methodName || method.parameterCount != static_cast<int>(arguments.size())) continue;
            if (!method.call) break;
            // The method's own failure reaches the caller.
            return method.call(method.isStatic ? Boxed{} : obj, arguments);
        }
    }
    Engine::Log::Error("Can't call {}.{}", TypeName(classFound), methodName);
    return {};
}

// Called by As when the box holds another type than T. The match is exact: an int asked for as a
// float is logged here and read as 0.
void ReflectionHelper::LogKindMismatch(const Type* classFound, const std::string& name) {
    Engine::Log::Error("{}.{} is of another kind than asked for", TypeName(classFound), name);
}

}  // namespace OvKit
