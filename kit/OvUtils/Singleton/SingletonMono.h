#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace OvKit {

// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// A scene component of which one copy exists, kept across scene loads. `instance` finds it in
// the loaded scenes, else makes it from the template at "<Type>/<Type>", else creates it on a new
// object named after the type. A second copy destroys its whole object.
template <class T>
class SingletonMono : public Engine::Component {
    friend struct OvKit::KitStateAccess;

public:
    static T* instance() {
        if (_isInited && !_instance) _isInited = false;  // its object is gone without a destroy notice
        if (!_isInited) InitInstance();
        return _instance.Get();
    }
    static T* Instance() { return instance(); }

    bool IsQuitting = false;

protected:
    // Subclasses that extend creation call this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = this->gameObject().template GetComponent<T>();
            _destroyedTime = -1.0;
            _isInited = true;
            Engine::DontDestroyOnLoad(this->gameObject());
            AwakeSingleton();
        } else if (_instance.Get() != self) {
            this->gameObject().SetActive(false);
            Engine::Destroy(&this->gameObject());
        } else {
            AwakeSingleton();
        }
    }
    // Runs once, for the component that becomes the instance.
    virtual void AwakeSingleton() {}
    void OnApplicationQuit() override { IsQuitting = true; }
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) {
            _instance.Reset();
            _isInited = false;
        }
        _destroyedTime = Engine::Time::GameTime();
    }

private:
    static void InitInstance() {
        // A singleton destroyed in this very frame is not made again in the same frame.
        if (_destroyedTime > 0.0 && _destroyedTime == Engine::Time::GameTime()) return;
        if (T* found = Engine::FindObjectOfType<T>()) {
            _instance = found;
            _isInited = true;
            return;
        }
        const std::string& name = Engine::TypeNameOf<T>();
        const std::string templatePath = name + "/" + name;
        if (Engine::Templates::Has(templatePath)) {
            if (Engine::GameObject* copy = Engine::Instantiate(templatePath)) {
                Engine::DontDestroyOnLoad(*copy);
                if (!_instance) _instance = copy->GetComponentInChildren<T>(true);
                _isInited = static_cast<bool>(_instance);
                if (_isInited) return;
            }
        }
        Engine::GameObject& object = Engine::Runtime::Current().ActiveScene().CreateObject(name);
        object.transform().SetPosition({0, 0, 0});
        object.transform().SetLocalScale({1, 1, 1});
        T& made = object.AddComponent<T>();  // its Awake registers it
        if (!_instance) _instance = &made;
        _isInited = true;
        Engine::DontDestroyOnLoad(object);
    }

    static inline Engine::Handle<T> _instance;
    static inline double _destroyedTime = -1.0;
    static inline bool _isInited = false;
};

// A scene component brought into being whenever it is asked for; nothing is stored, so each
// Load repeats the search.
template <class T>
class LoadableGameobject : public Engine::Component {
public:
    static T* Load() {
        if (T* found = Engine::FindObjectOfType<T>()) return found;
        const std::string& name = Engine::TypeNameOf<T>();
        const std::string templatePath = name + "/" + name;
        Engine::GameObject* object = nullptr;
        T* component = nullptr;
        if (Engine::Templates::Has(templatePath)) {
            object = Engine::Instantiate(templatePath);
            if (object) component = object->GetComponentInChildren<T>(true);
        }
        if (!component) {
            object = &Engine::Runtime::Current().ActiveScene().CreateObject(name);
            object->transform().SetPosition({0, 0, 0});
            object->transform().SetLocalScale({1, 1, 1});
            component = &object->AddComponent<T>();
        }
        Engine::DontDestroyOnLoad(*object);
        object->SetName(name);
        return component;
    }
    void Dispose() { Engine::Destroy(&this->gameObject()); }
};

// A plain object made on first access.
template <class T>
class SingletonSimple {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = new T();  // lives for the process
            static_cast<SingletonSimple&>(*_instance).Awake();
        }
        return *_instance;
    }

protected:
    virtual ~SingletonSimple() = default;
    virtual void Awake() {}

private:
    static inline T* _instance = nullptr;
};

}  // namespace OvKit
