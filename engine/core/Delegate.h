#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

namespace detail {
// One distinct address per bound member function: the identity of a method.
template <auto Method>
inline constexpr char MethodKey = 0;

inline const void* NextCallableKey() {
    static std::atomic<std::uintptr_t> counter{1};
    return reinterpret_cast<const void*>(counter.fetch_add(1) << 1);
}
}  // namespace detail

template <class Signature>
class Delegate;

// A callback with identity. Two delegates are equal when they call the same function on the
// same target: Bind<&T::M>(obj) twice gives equal delegates, a free function equals itself,
// and a lambda wrapped once is equal to its copies but to no other lambda. Callback lists
// remove and de-duplicate by this identity.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                       std::is_invocable_r_v<R, F&, Args...>>>
    Delegate(F&& callable)  // NOLINT: implicit, as a lambda converts to a callback
        : fn_(std::forward<F>(callable)), key_(KeyOf(callable)) {}

    // A member function on an object; the identity is (object, method).
    template <auto Method, class T>
    static Delegate Bind(T* target) {
        Delegate d;
        d.fn_ = [target](Args... args) -> R { return (target->*Method)(std::forward<Args>(args)...); };
        d.target_ = target;
        d.key_ = &detail::MethodKey<Method>;
        return d;
    }

    // Any callable with an explicit identity: (target, key) decides equality.
    template <class F>
    static Delegate WithIdentity(const void* target, const void* key, F&& callable) {
        Delegate d;
        d.fn_ = std::forward<F>(callable);
        d.target_ = target;
        d.key_ = key;
        return d;
    }

    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    const void* Target() const { return target_; }
    // Equal delegates hash alike (an empty one hashes to 0).
    std::size_t IdentityHash() const {
        if (!fn_) return 0;
        return std::hash<const void*>{}(target_) * 31u ^ std::hash<const void*>{}(key_);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.fn_ || !b.fn_) return !a.fn_ && !b.fn_;
        return a.target_ == b.target_ && a.key_ == b.key_;
    }

private:
    template <class F>
    static const void* KeyOf(F& callable) {
        using Plain = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Plain> && std::is_function_v<std::remove_pointer_t<Plain>>) {
            return reinterpret_cast<const void*>(callable);
        } else {
            return detail::NextCallableKey();
        }
    }

    std::function<R(Args...)> fn_;
    const void* target_ = nullptr;
    const void* key_ = nullptr;
};

using Action = Delegate<void()>;

}  // namespace Engine
