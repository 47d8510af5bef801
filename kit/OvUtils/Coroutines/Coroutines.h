#pragma once

#include <functional>
#include <memory>

#include "engine/routines/Routine.h"

namespace Engine {
class GameObject;
}

namespace OvKit {

// Routines and delayed actions of the kit, run on the lifecycle relay (made on first use).
class Coroutines {
public:
    // The first step runs inside this call.
    static Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
    static void StopCoroutine(Engine::RoutineHandle routine);
    // At the next frame.
    static void ActionDelayed(std::function<void()> action);
    // After delay seconds of game time; exactly 0 (or less) means the next frame.
    static void ActionDelayed(std::function<void()> action, float delay);
    // After delay seconds on the named clock; exactly 0 (or less) means the next frame.
    static void ActionDelayed(std::function<void()> action, float delay, Engine::Clock clock);
    static Engine::GameObject* Helper();

    // A start/stop-guarded wrapper of one routine. Nothing in the kit uses it.
    class CoroutineExtended {
    public:
        // The routine factory is called on every Start, since a routine runs only once.
        CoroutineExtended(std::function<Engine::Routine()> enumerator, bool isRun);
        void Start();
        void Stop();
        bool isRunning() const { return *_isRunning; }

    private:
        static Engine::Routine Running(std::function<Engine::Routine()> enumerator, std::shared_ptr<bool> running);
        std::function<Engine::Routine()> _enumerator;
        std::shared_ptr<bool> _isRunning = std::make_shared<bool>(false);
        Engine::RoutineHandle handle_;
    };

private:
    static Engine::Routine Waiting(std::function<void()> action, float delay, Engine::Clock clock);
};

}  // namespace OvKit
