#pragma once

#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "sdk/Runtime/Utils/TypeName.h"

namespace MyCompany::MyPackage {

// A scene component reached through Instance: the first active T in the loaded scenes is
// adopted unchanged; without one, an object "[Singleton] <type>" is made with a T and kept across
// scene loads. Once the stored instance has been destroyed the type refuses to come back: every
// later access logs a warning and answers nullptr. Main thread only.
template <class T>
class SingletonMono : public Engine::Component {
public:
    static T* Instance() {
        if (_applicationIsQuitting) {
            Engine::Log::Warning(
                "[MonoSingleton] Instance '{}' already destroyed on application quit. Won't create again.",
                MorvaneSDK::Utils::TypeName<T>());
            return nullptr;
        }
        if (T* existing = _instance.Get()) return existing;
        // Recursive: a T's own Awake, run inside the AddComponent below, may read Instance.
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance.Get()) {
            if (T* found = Engine::FindObjectOfType<T>()) {
                _instance = found;
                Initialize(*found);
            } else {
                Engine::GameObject& object = Engine::Runtime::Current().ActiveScene().CreateObject(
                    "[Singleton] " + MorvaneSDK::Utils::TypeName<T>());
                T& created = object.AddComponent<T>();
                Engine::DontDestroyOnLoad(object);
                // A read of Instance from the new component's Awake has adopted it already.
                if (!_instance.Get()) {
                    _instance = &created;
                    Initialize(created);
                }
            }
        }
        return _instance.Get();
    }

protected:
    SingletonMono() = default;

    virtual void OnInitialize() {}
    // The destruction handler: destroying the stored instance puts the type in the quitting state.
    void OnDestroy() override {
        if (_instance.Is(static_cast<T*>(this))) _applicationIsQuitting = true;
    }

private:
    static void Initialize(T& component) { static_cast<SingletonMono<T>&>(component).OnInitialize(); }

    static inline Engine::Handle<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool _applicationIsQuitting = false;
};

}  // namespace MyCompany::MyPackage
