#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class AsyncOperation;

namespace detail {
// A callable other than a std::function<bool()>: a wait given one would point at a temporary.
template <class F>
concept OtherPredicate = std::is_invocable_r_v<bool, F&> && !std::same_as<std::remove_cvref_t<F>, std::function<bool()>>;
}  // namespace detail

// Which clock a timed wait counts: game time stops at time scale 0, unscaled frame time does
// not, real time is the wall-clock time since start-up.
enum class Clock { Game, Unscaled, Real };

// Waits. Every wait lasts at least until the next frame's routine pass.
struct NextFrame {};
struct WaitForSeconds {
    double seconds = 0.0;
    Clock clock = Clock::Game;
};
// These refer to a predicate (or operation) that the routine keeps in a named local for as long as
// it waits: g++ 12 mishandles awaiters and temporaries that own memory across a suspension, so
// the waits own nothing. A temporary (or a lambda, which would become a temporary std::function)
// does not compile.
struct WaitUntil {
    WaitUntil(const std::function<bool()>& p) : predicate(&p) {}  // NOLINT: reads as an aggregate
    WaitUntil(const std::function<bool()>&&) = delete;
    template <detail::OtherPredicate F>
    WaitUntil(F&&) = delete;
    const std::function<bool()>* predicate;
};
struct WaitWhile {
    WaitWhile(const std::function<bool()>& p) : predicate(&p) {}  // NOLINT
    WaitWhile(const std::function<bool()>&&) = delete;
    template <detail::OtherPredicate F>
    WaitWhile(F&&) = delete;
    const std::function<bool()>* predicate;
};
struct WaitForOperation {
    template <class Operation>
        requires std::derived_from<Operation, AsyncOperation>
    WaitForOperation(const std::shared_ptr<Operation>& op) : operation(op.get()) {}  // NOLINT
    template <class Operation>
    WaitForOperation(const std::shared_ptr<Operation>&&) = delete;
    const AsyncOperation* operation;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, Until, While, Operation };

// The state of one running routine, shared by the root coroutine and every routine it awaits.
struct RoutineState {
    std::coroutine_handle<> leaf;  // the innermost coroutine to resume
    WaitKind kind = WaitKind::None;
    Clock clock = Clock::Game;
    double until = 0.0;
    std::int64_t waitFrame = 0;  // frame in which the wait began; it is tested from the next one
    const std::function<bool()>* predicate = nullptr;  // a local of the waiting routine
    const AsyncOperation* operation = nullptr;
    bool done = false;

    void Wait(std::coroutine_handle<> at, WaitKind k);
};

}  // namespace detail

// A frame-stepped procedure written as a C++20 coroutine. Take parameters by value; never
// write a capturing lambda coroutine (the captures die before the routine does).
class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.parent) return p.parent;
                if (p.state) p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class W>
        auto await_transform(W&& w) {
            return Awaiter(std::forward<W>(w));
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    std::coroutine_handle<promise_type> Handle() const { return handle_; }
    bool Done() const { return !handle_ || handle_.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    using Promise = promise_type;
    // Trivially copyable on purpose (see WaitUntil).
    struct SimpleAwaiter {
        detail::WaitKind kind;
        Clock clock = Clock::Game;
        double seconds = 0.0;
        const std::function<bool()>* predicate = nullptr;
        const AsyncOperation* operation = nullptr;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<Promise> h);
        void await_resume() const noexcept {}
    };
    // Owns the awaited child routine's frame until the parent resumes.
    struct NestedAwaiter {
        std::coroutine_handle<Promise> child;
        explicit NestedAwaiter(std::coroutine_handle<Promise> h) : child(h) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(NestedAwaiter&&) = delete;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) {
            auto& cp = child.promise();
            cp.state = h.promise().state;
            cp.parent = h;
            return child;
        }
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };

    static SimpleAwaiter Awaiter(NextFrame) { return {detail::WaitKind::NextFrame}; }
    static SimpleAwaiter Awaiter(WaitForSeconds w) { return {detail::WaitKind::Seconds, w.clock, w.seconds}; }
    static SimpleAwaiter Awaiter(WaitUntil w) { return {detail::WaitKind::Until, Clock::Game, 0.0, w.predicate}; }
    static SimpleAwaiter Awaiter(WaitWhile w) { return {detail::WaitKind::While, Clock::Game, 0.0, w.predicate}; }
    static SimpleAwaiter Awaiter(WaitForOperation w) {
        return {detail::WaitKind::Operation, Clock::Game, 0.0, nullptr, w.operation};
    }
    static NestedAwaiter Awaiter(Routine&& r) { return NestedAwaiter{std::exchange(r.handle_, {})}; }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Engine
