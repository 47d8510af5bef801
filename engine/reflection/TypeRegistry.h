#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

// A value or an object handed through reflection. An object is boxed as a pointer to it; a
// type stands for itself as a `const ReflectedType*`.
using Boxed = std::any;

struct ReflectedModule;

// A field or a property. get and set take the object (empty for a static member).
struct ReflectedMember {
    std::string name;
    bool isStatic = false;
    bool isProperty = false;
    std::function<Boxed(const Boxed& object)> get;
    // Empty when read-only.
    std::function<void(const Boxed& object, const Boxed& value)> set;
};

struct ReflectedMethod {
    std::string name;
    bool isStatic = false;
    int parameterCount = 0;
    // Returns an empty Boxed for a method without a result.
    std::function<Boxed(const Boxed& object, const std::vector<Boxed>& arguments)> call;
};

struct ReflectedType {
    std::string name;
    // May be empty.
    std::string nameSpace;
    // namespace + "." + name; a nested type joins its enclosing type's full name and its name with "+".
    std::string fullName;
    const ReflectedModule* module = nullptr;
    // The boxed form of its objects (a pointer type), when objects of it are handed around.
    std::optional<std::type_index> objectType;
    // Every access level, inherited members included, in the order registered.
    std::vector<ReflectedMember> members;
    std::vector<ReflectedMethod> methods;
};

struct ReflectedModule {
    std::string fullName;
    std::vector<std::unique_ptr<ReflectedType>> types;
};

// The program's types by name: what a platform's run-time type information would list. The host
// fills it at start-up; readers never change it. Main thread only.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    ReflectedModule& AddModule(const std::string& fullName);
    // enclosing: the type this one is nested in, or null.
    ReflectedType& AddType(ReflectedModule& module, const std::string& name, const std::string& nameSpace,
                           const ReflectedType* enclosing = nullptr);
    template <class T>
    ReflectedType& AddType(ReflectedModule& module, const std::string& name, const std::string& nameSpace,
                           const ReflectedType* enclosing = nullptr) {
        ReflectedType& type = AddType(module, name, nameSpace, enclosing);
        type.objectType = std::type_index(typeid(T*));
        return type;
    }

    // In the order added.
    const std::vector<std::unique_ptr<ReflectedModule>>& Modules() const { return modules_; }
    // The first type with exactly this full name, or null.
    const ReflectedType* FindByFullName(const std::string& fullName) const;
    // The type of a boxed object, or, when it holds a type, that type; null when unknown.
    const ReflectedType* TypeOf(const Boxed& object) const;
    void Clear() { modules_.clear(); }

private:
    std::vector<std::unique_ptr<ReflectedModule>> modules_;
};

}  // namespace Engine
