#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "rewards/Base/KRLog.h"
#include "rewards/Base/KR_LogTags.h"

namespace Kindral::Utils {

// Scene-singleton base of the add-on's managers: the first component of T to wake registers
// itself (its object is renamed "ST_" + name and, when permanent and a root, kept across scene
// loads); a later one destroys its own object. A destroyed instance unregisters itself, and
// InstanceSafe then sets up the next active component of T in the loaded scenes, if any.
//
// Subclasses that extend Awake or OnDestroy call this class's first; overrides of InitSingleton
// and DeInitSingleton call the base first.
template <class T>
class KR_Singleton : public Engine::Component {
public:
    // The registered instance, or null.
    static T* Instance() { return _instance.Get(); }
    // No live instance, or the registered one was destroyed.
    static bool IsDestroyed() { return _isDestroyed || !_instance.Get(); }
    // The registered instance; without one, the first active component of T in the loaded
    // scenes, set up now. Null when the scenes hold none.
    static T* InstanceSafe() {
        if (!_instance.Get())
            if (T* found = Engine::FindObjectOfType<T>()) SetupInstance(found);
        return _instance.Get();
    }

    static void SetupInstance(T* instance) {
        _isDestroyed = false;
        _instance = instance;
        KR_Singleton& self = *instance;
        self.InitSingleton();
        Engine::GameObject& object = self.gameObject();
        object.SetName("ST_" + object.Name());
        if (self._isPermanent && self.IsRootGameObject()) Engine::DontDestroyOnLoad(object);
        KRLog::Log(object.Name() + " init " + FullTypeName(), KR_LogTags::Infrastructure, instance);
    }

    // Unregisters this component when it is the registered one.
    void MarkDestroyed() {
        if (!_instance.Is(static_cast<T*>(this))) return;
        _instance.Reset();
        _isDestroyed = true;
        KRLog::Log(FullTypeName() + " destroyed", KR_LogTags::Infrastructure);
    }

    bool IsPermanent() const { return _isPermanent && IsRootGameObject(); }
    bool IsRootGameObject() const { return transform().Parent() == nullptr; }

    // Keep the object across scene loads when it is a root object (set before it wakes).
    bool _isPermanent = false;

protected:
    void Awake() override {
        if (!_instance.Get()) SetupInstance(static_cast<T*>(this));
        if (!_instance.Is(static_cast<T*>(this))) Engine::Destroy(&gameObject());
    }
    void OnDestroy() override {
        DeInitSingleton();
        MarkDestroyed();
    }

    virtual void InitSingleton() {}
    virtual void DeInitSingleton() {}

private:
    // "Namespace.Type", as the platform names types.
    static std::string FullTypeName() {
        const std::string demangled = Engine::DemangledTypeName(typeid(T));
        std::string name;
        name.reserve(demangled.size());
        for (std::size_t i = 0; i < demangled.size(); ++i) {
            if (demangled.compare(i, 2, "::") == 0) {
                name.push_back('.');
                ++i;
            } else {
                name.push_back(demangled[i]);
            }
        }
        return name;
    }

    static inline Engine::Handle<T> _instance;
    static inline bool _isDestroyed = false;
};

}  // namespace Kindral::Utils
