#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode {
    If,     // bool true, trigger set
    IfNot,  // bool false
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A change of state, taken when every condition holds and, with an exit time, once the state's
// normalized time has reached it. Transitions are immediate (no cross-fade). Triggers named in
// the conditions are consumed when it is taken.
class AnimatorTransition {
public:
    // from empty: from any state.
    AnimatorTransition(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {}

    AnimatorTransition& If(std::string parameter) { return Add(AnimatorConditionMode::If, std::move(parameter), 0); }
    AnimatorTransition& IfNot(std::string parameter) {
        return Add(AnimatorConditionMode::IfNot, std::move(parameter), 0);
    }
    AnimatorTransition& Greater(std::string parameter, float value) {
        return Add(AnimatorConditionMode::Greater, std::move(parameter), value);
    }
    AnimatorTransition& Less(std::string parameter, float value) {
        return Add(AnimatorConditionMode::Less, std::move(parameter), value);
    }
    AnimatorTransition& Equals(std::string parameter, int value) {
        return Add(AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value));
    }
    AnimatorTransition& NotEqual(std::string parameter, int value) {
        return Add(AnimatorConditionMode::NotEqual, std::move(parameter), static_cast<float>(value));
    }
    AnimatorTransition& ExitTime(float normalizedTime) {
        hasExitTime_ = true;
        exitTime_ = normalizedTime;
        return *this;
    }
    // For a transition from any state: also taken while its destination is current (restarting
    // it). Off by default.
    AnimatorTransition& CanTransitionToSelf(bool allowed) {
        toSelf_ = allowed;
        return *this;
    }

    const std::string& From() const { return from_; }
    const std::string& To() const { return to_; }
    bool IsFromAnyState() const { return from_.empty(); }
    const std::vector<AnimatorCondition>& Conditions() const { return conditions_; }
    bool HasExitTime() const { return hasExitTime_; }
    float ExitTimeValue() const { return exitTime_; }
    bool TransitionsToSelf() const { return toSelf_; }

private:
    AnimatorTransition& Add(AnimatorConditionMode mode, std::string parameter, float threshold) {
        conditions_.push_back({mode, std::move(parameter), threshold});
        return *this;
    }

    std::string from_;
    std::string to_;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1.0f;
    bool toSelf_ = false;
};

class AnimatorState {
public:
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
    float Speed() const { return speed_; }
    AnimatorState& SetSpeed(float speed) {
        speed_ = speed;
        return *this;
    }
    // Each animator using the controller gets its own T made from these arguments (copied).
    template <class T, class... Args>
    AnimatorState& AddBehaviour(Args... args) {
        factories_.push_back([args...] { return std::make_unique<T>(args...); });
        return *this;
    }
    const std::vector<BehaviourFactory>& BehaviourFactories() const { return factories_; }

private:
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float speed_ = 1.0f;
    std::vector<BehaviourFactory> factories_;
};

// The state machine an animator runs: parameters, states (the first added is the default) and
// transitions, checked any-state ones first, then those of the current state, in the order
// added. Made in code, once, and shared (read-only) by every animator that uses it.
class AnimatorController {
public:
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);

    // The reference stays valid as more states are added.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorController& SetDefaultState(std::string_view name);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    int ParameterIndex(std::string_view name) const;
    const std::deque<AnimatorState>& States() const { return states_; }
    int StateIndex(std::string_view name) const;
    // The first state playing a clip of that name.
    int StateIndexByClip(std::string_view clipName) const;
    int DefaultState() const { return states_.empty() ? -1 : defaultState_; }
    const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }

private:
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float value);

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

}  // namespace Engine
