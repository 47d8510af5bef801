#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace MorvaneSDK::Utils {

// A plain object made on first access of Instance, with one creation hook. Creation takes T's
// own lock (check, lock, check again), so T is made at most once even when first reached from
// several threads; the instance is stored before OnInitialize runs, so OnInitialize may read
// Instance. Instances are never deleted: callers may keep what Instance gave them, also after
// ResetInstance (the process keeps it until it ends).
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
        std::lock_guard<std::mutex> guard(_lock);
        if (T* existing = _instance.load(std::memory_order_relaxed)) return *existing;
        auto& made = Made();
        made.push_back(std::make_unique<T>());
        T* created = made.back().get();
        _instance.store(created, std::memory_order_release);
        if constexpr (std::is_base_of_v<Singleton<T>, T>) static_cast<Singleton<T>&>(*created).OnInitialize();
        return *created;
    }

    // Forgets the instance (it is told nothing); the next access makes a new one.
    static void ResetInstance() {
        std::lock_guard<std::mutex> guard(_lock);
        _instance.store(nullptr, std::memory_order_release);
    }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;
    virtual void OnInitialize() {}

private:
    static std::vector<std::unique_ptr<T>>& Made() {
        static std::vector<std::unique_ptr<T>> made;
        return made;
    }

    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex _lock;
};

}  // namespace MorvaneSDK::Utils
