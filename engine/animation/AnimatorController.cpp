/*
 * Builds the tables an animator runs from and looks things up in them. Parameters, states and
 * transitions are only appended, so an index handed out earlier keeps its meaning. Lookups search
 * from the front, return the first match and give -1 for none. Transitions hold state names, not
 * indices, so they may be added before the states they name.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/log/Log.h"

namespace Engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float value) {
    // Names must be unique, as values are found by name; a repeat leaves the first one's type and
    // default untouched.
    if (ParameterIndex(name) >= 0) {
        Log::Warning("Animator controller: parameter '{}' is declared twice; the first stays", name);
        return *this;
    }
    parameters_.push_back({std::move(name), type, value});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, 0.0f);
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue));
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // A deque does not move its elements when it grows at the end, so the returned reference can
    // be kept. Of two states with one name, StateIndex finds the first.
    return states_.emplace_back(std::move(name), std::move(clip));
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    const int index = StateIndex(name);
    // The state must already be added; an unknown name leaves the previous default in place.
    if (index < 0) Log::Warning("Animator controller: no state '{}' to make the default", name);
    else defaultState_ = index;
    return *this;
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    return transitions_.emplace_back(std::move(from), std::move(to));
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    // The empty source name is what marks a transition as coming from any state.
    return transitions_.emplace_back(std::string{}, std::move(to));
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].Name() == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndexByClip(std::string_view clipName) const {
    // States without a clip are passed over.
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].Clip() && states_[i].Clip()->Name() == clipName) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
