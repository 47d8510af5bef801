#pragma once

#include <functional>

#include "engine/core/Delegate.h"
#include "engine/routines/Routine.h"

namespace MorvaneSDK::Utils::CustomYieldInstructions {

// A wait step that holds a routine until the predicate answers true, then runs the completion
// callback once. A routine keeps it in a named local, as every wait's callable must be kept, and
// awaits it:
//   WaitCondition wait{pred, done};
//   co_await wait;
// The routine runner asks once per frame, from the next frame on, and stops after the first false.
class WaitCondition {
public:
    explicit WaitCondition(std::function<bool()> predicate, Engine::Action onComplete = {});

    // True while the predicate answers false; on the first true, runs the completion callback
    // and answers false.
    bool keepWaiting() const { return keepWaiting_(); }

    // The engine wait on keepWaiting; it refers to this object, which must outlive the wait.
    operator Engine::WaitWhile() const { return Engine::WaitWhile(keepWaiting_); }  // NOLINT: awaitable

private:
    std::function<bool()> keepWaiting_;
};

}  // namespace MorvaneSDK::Utils::CustomYieldInstructions
