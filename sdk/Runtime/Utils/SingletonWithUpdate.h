#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "sdk/Runtime/Utils/SingletonUpdateRunner.h"

namespace MorvaneSDK::Utils {

// A plain object made on first access of Instance that also gets a call every frame, every late
// frame and every physics step through the shared relay SingletonUpdateRunner (made by the first
// such singleton). Creation and hooking happen under T's own lock; the first access must come
// from the main thread, since it may make the relay's scene object. Instances are never
// deleted: callers may keep what Instance gave them, also after ResetInstance.
template <class T>
class SingletonWithUpdate {
public:
    static T& Instance() {
        if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
        std::lock_guard<std::mutex> guard(_lock);
        if (T* existing = _instance.load(std::memory_order_relaxed)) return *existing;
        auto& made = Made();
        made.push_back(std::make_unique<T>());
        T* created = made.back().get();
        _instance.store(created, std::memory_order_release);
        if constexpr (std::is_base_of_v<SingletonWithUpdate<T>, T>) {
            auto& self = static_cast<SingletonWithUpdate<T>&>(*created);
            SingletonUpdateRunner& relay = SingletonUpdateRunner::EnsureExists();
            relay.AddOnUpdate(self.UpdateCallback());
            relay.AddOnLateUpdate(self.LateUpdateCallback());
            relay.AddOnFixedUpdate(self.FixedUpdateCallback());
            self.OnInitialize();
        }
        return *created;
    }

    // Unhooks the instance from the relay and forgets it (it is told nothing). Takes no lock.
    static void ResetInstance() {
        T* current = _instance.exchange(nullptr, std::memory_order_acq_rel);
        if constexpr (std::is_base_of_v<SingletonWithUpdate<T>, T>) {
            SingletonUpdateRunner* relay = SingletonUpdateRunner::Instance();
            if (current && relay) {
                auto& self = static_cast<SingletonWithUpdate<T>&>(*current);
                relay->RemoveOnUpdate(self.UpdateCallback());
                relay->RemoveOnLateUpdate(self.LateUpdateCallback());
                relay->RemoveOnFixedUpdate(self.FixedUpdateCallback());
            }
        }
    }

    virtual ~SingletonWithUpdate() = default;

protected:
    SingletonWithUpdate() = default;

    virtual void OnInitialize() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

private:
    Engine::Action UpdateCallback() { return Engine::Action::Bind<&SingletonWithUpdate::OnUpdate>(this); }
    Engine::Action LateUpdateCallback() { return Engine::Action::Bind<&SingletonWithUpdate::OnLateUpdate>(this); }
    Engine::Action FixedUpdateCallback() { return Engine::Action::Bind<&SingletonWithUpdate::OnFixedUpdate>(this); }

    static std::vector<std::unique_ptr<T>>& Made() {
        static std::vector<std::unique_ptr<T>> made;
        return made;
    }

    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex _lock;
};

}  // namespace MorvaneSDK::Utils
