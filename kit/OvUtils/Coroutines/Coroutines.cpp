/*
 * Runs the kit's coroutines on one shared MonoBehaviourEvents object, so callers need no object of
 * their own. The ActionDelayed overloads all lead to Waiting, which sleeps once and then calls the
 * action. CoroutineExtended adds a running flag on top, shared between the wrapper and its
 * routine.
 */
#include "kit/OvUtils/Coroutines/Coroutines.h"

#include "engine/log/Log.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"

namespace OvKit {

Engine::RoutineHandle Coroutines::StartCoroutine(Engine::Routine routine) {
    MonoBehaviourEvents* relay = MonoBehaviourEvents::instance();
    if (!relay) return {};  // destroyed this very frame
    return relay->StartRoutine(std::move(routine));
}

void Coroutines::StopCoroutine(Engine::RoutineHandle routine) {
    // Without a relay there is nothing to stop, so the call is ignored.
    if (MonoBehaviourEvents* relay = MonoBehaviourEvents::instance()) relay->StopRoutine(routine);
}

void Coroutines::ActionDelayed(std::function<void()> action) {
    StartCoroutine(Waiting(std::move(action), 0.0f, Engine::Clock::Game));
}

void Coroutines::ActionDelayed(std::function<void()> action, float delay) {
    StartCoroutine(Waiting(std::move(action), delay, Engine::Clock::Game));
}

void Coroutines::ActionDelayed(std::function<void()> action, float delay, Engine::Clock clock) {
    StartCoroutine(Waiting(std::move(action), delay, clock));
}

Engine::GameObject* Coroutines::Helper() { return HelperMono::GameObject(); }

// The parameters are taken by value because they must live in the coroutine's frame after the
// caller has returned.
Engine::Routine Coroutines::Waiting(std::function<void()> action, float delay, Engine::Clock clock) {
    if (delay == 0.0f) co_await Engine::NextFrame{};
    else co_await Engine::WaitForSeconds{delay, clock};  // a negative wait is already over
    if (action) action();
}

Coroutines::CoroutineExtended::CoroutineExtended(std::function<Engine::Routine()> enumerator, bool isRun)
    : _enumerator(std::move(enumerator)) {
    if (isRun) Start();
}

void Coroutines::CoroutineExtended::Start() {
    if (*_isRunning) {
        Engine::Log::Info("Coroutine is running now! Can't start!");
        return;
    }
    // The routine gets its own copy of the factory and a share of the flag, so it does not depend
    // on the wrapper staying alive.
    handle_ = StartCoroutine(Running(_enumerator, _isRunning));
}

Engine::Routine Coroutines::CoroutineExtended::Running(std::function<Engine::Routine()> enumerator,
                                                       std::shared_ptr<bool> running) {
    if (*running) co_return;
    *running = true;
    // Waits for the inner routine to finish; the flag stays true until then, and Start refuses a
    // second run.
    if (enumerator) co_await enumerator();
    *running = false;
}

void Coroutines::CoroutineExtended::Stop() {
    if (!*_isRunning) {
        Engine::Log::Info("Coroutine is not running! Can't stop!");
        return;
    }
    // A stopped routine never reaches its own reset of the flag, so Stop clears it by hand.
    // Without that, Start would refuse for good.
    StopCoroutine(handle_);
    *_isRunning = false;
    Engine::Log::Info("Coroutine stopped!");
}

}  // namespace OvKit
