#pragma once

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routines/Routine.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"

namespace OvKit {

// Marker of the kit's services; the bootstrap creates each through its static InitializeService.
class ISingletonMonoless {
public:
    virtual ~ISingletonMonoless() = default;
};

// Base of every kit service: a plain object, created once per process by the bootstrap and never
// disposed, fed the relay's notices. A service T declares `friend class OvKit::SingletonMonoless<T>;`
// so that its protected constructor can be reached.
//
// Creation: construct, Awake, subscribe Update, FixedUpdate, OnApplicationPause,
// OnApplicationFocus, OnApplicationQuit (in that order), AwakeSingleton, schedule Start for the
// next frame, and only then publish `instance`.
//
// A service is never deleted: work it handed out (delayed actions, routines, subscriptions) may
// reach it at any later time. One whose creation fails, or that is disposed, loses its relay
// subscriptions and stays unpublished, kept alive for the rest of the process.
template <class T>
class SingletonMonoless : public ISingletonMonoless {
public:
    // The service, or null (not created yet, disabled, or its creation failed). Never creates one.
    static T* instance() { return _instance; }

    // Only the bootstrap calls this; it does not check for an existing instance.
    static void InitializeService() {
        T* service = new T();  // lives for the process
        try {
            static_cast<SingletonMonoless&>(*service).Init();
        } catch (...) {
            auto& failed = static_cast<SingletonMonoless&>(*service);
            failed.Unsubscribe();
            failed.Retire();
            throw;
        }
        _instance = service;
    }

    // Runs OnDestroy, drops the subscriptions and clears `instance`; the object stays alive.
    // Nothing in the kit calls it.
    void Dispose() {
        OnDestroy();
        Unsubscribe();
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
        Retire();
    }

protected:
    SingletonMonoless() = default;
    ~SingletonMonoless() override = default;

    virtual void Awake() {}
    virtual void AwakeSingleton() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) { return Coroutines::StartCoroutine(std::move(routine)); }

private:
    void Init() {
        Awake();
        subscribed_ = true;
        MonoBehaviourEvents::OnUpdateEvent().Add(UpdateDelegate());
        MonoBehaviourEvents::OnFixedUpdateEvent().Add(FixedUpdateDelegate());
        MonoBehaviourEvents::OnApplicationPauseEvent().Add(PauseDelegate());
        MonoBehaviourEvents::OnApplicationFocusEvent().Add(FocusDelegate());
        MonoBehaviourEvents::OnApplicationQuitEvent().Add(QuitDelegate());
        AwakeSingleton();
        Coroutines::ActionDelayed([this] { Start(); });
    }
    void Unsubscribe() {
        if (!subscribed_) return;
        subscribed_ = false;
        MonoBehaviourEvents::OnUpdateEvent().Remove(UpdateDelegate());
        MonoBehaviourEvents::OnFixedUpdateEvent().Remove(FixedUpdateDelegate());
        MonoBehaviourEvents::OnApplicationPauseEvent().Remove(PauseDelegate());
        MonoBehaviourEvents::OnApplicationFocusEvent().Remove(FocusDelegate());
        MonoBehaviourEvents::OnApplicationQuitEvent().Remove(QuitDelegate());
    }

    void CallUpdate() { Update(); }
    void CallFixedUpdate() { FixedUpdate(); }
    void CallPause(bool p) { OnApplicationPause(p); }
    void CallFocus(bool f) { OnApplicationFocus(f); }
    void CallQuit() { OnApplicationQuit(); }
    Engine::Action UpdateDelegate() { return Engine::Action::Bind<&SingletonMonoless::CallUpdate>(this); }
    Engine::Action FixedUpdateDelegate() { return Engine::Action::Bind<&SingletonMonoless::CallFixedUpdate>(this); }
    Engine::Delegate<void(bool)> PauseDelegate() {
        return Engine::Delegate<void(bool)>::Bind<&SingletonMonoless::CallPause>(this);
    }
    Engine::Delegate<void(bool)> FocusDelegate() {
        return Engine::Delegate<void(bool)>::Bind<&SingletonMonoless::CallFocus>(this);
    }
    Engine::Action QuitDelegate() { return Engine::Action::Bind<&SingletonMonoless::CallQuit>(this); }

    void Retire() {
        // Never destroyed, so the services it holds stay reachable until the process ends.
        static auto* retired = new std::vector<T*>();
        if (!retired_) retired->push_back(static_cast<T*>(this));
        retired_ = true;
    }

    bool subscribed_ = false;
    bool retired_ = false;
    static inline T* _instance = nullptr;
};

}  // namespace OvKit
