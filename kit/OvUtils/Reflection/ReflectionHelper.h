#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflection/TypeRegistry.h"

namespace OvKit {

// Reaches types and members by name through the engine's type registry. An object is passed
// boxed (a pointer to it); passing a type (`const Engine::ReflectedType*`, boxed) reaches its
// static members. A look-up that finds nothing, or a value of another kind than asked for, is
// written to the engine's error log and reads as T's empty value.
class ReflectionHelper {
public:
    using Boxed = Engine::Boxed;
    using Type = Engine::ReflectedType;

    // assembly: a prefix of the module's full name, any letter case; empty: every module. By full
    // name, then by own name, then by namespace + "." + own name; first in module then type order.
    static const Type* FindClass(const std::string& classname, const std::string& assembly);

    // The property, else the field, of that name: per-object ones read from obj, static ones when
    // obj is empty.
    template <class T = Boxed>
    static T GetValue(const Type* classFound, const std::string& name, const Boxed& obj) {
        return As<T>(GetBoxed(classFound, name, obj), classFound, name);
    }
    template <class T = Boxed>
    static T GetValue(const Boxed& obj, const std::string& name) {
        const Type* type = Engine::TypeRegistry::Instance().TypeOf(obj);
        return GetValue<T>(type, name, IsType(obj) ? Boxed{} : obj);
    }
    template <class T = Boxed>
    static T GetFieldValue(const Boxed& o, const std::string& name) {
        return GetValue<T>(o, name);
    }

    template <class T>
    static void SetValue(const Type* classFound, const std::string& name, T value, const Boxed& obj) {
        SetBoxed(classFound, name, Boxed(std::move(value)), obj);
    }
    template <class T>
    static void SetValue(const Boxed& obj, const std::string& name, T value) {
        const Type* type = Engine::TypeRegistry::Instance().TypeOf(obj);
        SetValue<T>(type, name, std::move(value), IsType(obj) ? Boxed{} : obj);
    }

    // The first method of that name taking as many parameters as there are arguments.
    template <class T = Boxed>
    static T Invoke(const Type* classFound, const std::string& methodName, const Boxed& obj,
                    const std::vector<Boxed>& arguments) {
        return As<T>(InvokeBoxed(classFound, methodName, obj, arguments), classFound, methodName);
    }
    template <class T = Boxed>
    static T Invoke(const Boxed& obj, const std::string& methodName, const std::vector<Boxed>& arguments) {
        const Type* type = Engine::TypeRegistry::Instance().TypeOf(obj);
        return Invoke<T>(type, methodName, IsType(obj) ? Boxed{} : obj, arguments);
    }
    // obj's own type when obj is given and both names are empty, else FindClass(classname, assembly).
    template <class T = Boxed>
    static T Invoke(const std::string& classname, const std::string& methodName, const std::string& assembly,
                    const Boxed& obj, const std::vector<Boxed>& arguments) {
        const Type* type = obj.has_value() && classname.empty() && assembly.empty()
                               ? Engine::TypeRegistry::Instance().TypeOf(obj)
                               : FindClass(classname, assembly);
        return Invoke<T>(type, methodName, obj, arguments);
    }

private:
    static bool IsType(const Boxed& obj) { return obj.has_value() && obj.type() == typeid(const Type*); }
    static Boxed GetBoxed(const Type* classFound, const std::string& name, const Boxed& obj);
    static void SetBoxed(const Type* classFound, const std::string& name, const Boxed& value, const Boxed& obj);
    static Boxed InvokeBoxed(const Type* classFound, const std::string& methodName, const Boxed& obj,
                             const std::vector<Boxed>& arguments);
    static void LogKindMismatch(const Type* classFound, const std::string& name);

    template <class T>
    static T As(const Boxed& value, const Type* classFound, const std::string& name) {
        if constexpr (std::is_same_v<T, Boxed>) {
            return value;
        } else {
            if (!value.has_value()) return T{};
            if (const T* typed = std::any_cast<T>(&value)) return *typed;
            LogKindMismatch(classFound, name);
            return T{};
        }
    }
};

}  // namespace OvKit
