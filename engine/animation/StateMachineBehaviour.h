#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Animator;

// What a state hook is told about its state.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0.0f;  // time in the state over its clip's length; passes 1 when it loops
    float length = 0.0f;          // seconds of the state's clip
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

// A hook attached to an animator state. Each animator makes its own instances from the
// controller's factories. Called from the animator's frame step: on a change, the old state's
// exit hooks run before the new state's enter hooks.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    // Every frame the state is current, after its clip was sampled.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace Engine
