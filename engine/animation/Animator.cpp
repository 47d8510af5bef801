/*
 * Runs one state machine over a shared controller. SetController copies the parameter defaults and
 * builds this animator's own behaviours; the parameter setters and Play only record what is
 * wanted. Tick then acts on it: it enters or advances a state, samples the clip, takes at most one
 * transition and calls the update hooks. values_ and behaviours_ are indexed like the controller's
 * parameters and states, so they must be rebuilt whenever it changes. Hooks and clip setters can
 * call back into the animator, which is why the controller is compared again after them.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {
// CurrentStateName returns a reference, so its answer for no state needs an object that outlives
// the call.
const std::string kNoState;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

Animator::~Animator() = default;

void Animator::Awake() {
    // Without a current system the animator stays unregistered; OnEnable does not try again.
    if (AnimationSystem* system = AnimationSystem::Current()) system->Register(*this);
}

void Animator::OnEnable() {
    // With -1 the next Tick enters the default state, unless a Play is pending, which goes first.
    // No exit hook runs for the state dropped here.
    if (wasDisabled_ && !keepStateOnDisable_) current_ = -1;
    wasDisabled_ = false;
}

void Animator::OnDisable() { wasDisabled_ = true; }

// Swaps the controller and rebuilds everything indexed by it. The state being left gets no exit
// hooks, and a Play not yet carried out is dropped. With null the animator has no parameters or
// states and Tick does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // A hook may be the caller: its object lives on until the next frame step.
    for (auto& list : behaviours_)
        for (auto& b : list) retired_.push_back(std::move(b));
    behaviours_.clear();
    current_ = -1;
    pendingState_ = -1;
    stateTime_ = 0.0f;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.defaultValue);
    for (const AnimatorState& state : controller_->States()) {
        // Each state gets a list, even an empty one, so that a state index always fits
        // behaviours_.
        auto& list = behaviours_.emplace_back();
        for (const auto& make : state.BehaviourFactories())
            if (auto b = make()) list.push_back(std::move(b));
    }
}

// Turns a name into an index into values_, or logs a warning and returns -1 if the parameter is
// unknown or of another type. Callers must test for -1 before indexing. what names the calling
// method for the type warning.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* what) const {
    const int index = controller_ ? controller_->ParameterIndex(name) : -1;
    if (index < 0) {
        Log::Warning("Animator on '{}': no parameter '{}'", gameObject().Name(), name);
        return -1;
    }
    const AnimatorParameterType actual = controller_->Parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        Log::Warning("Animator on '{}': parameter '{}' is a {}, not a {} ({})", gameObject().Name(), name,
                     TypeName(actual), TypeName(type), what);
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i] = 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Held as a float, which is exact for whole numbers up to 16777216.
    if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) values_[i] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[i] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->ParameterIndex(name) >= 0;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    int index = controller_ ? controller_->StateIndex(name) : -1;
    if (index < 0 && controller_) index = controller_->StateIndexByClip(name);
    if (index < 0) {
        Log::Warning("Animator on '{}': no state or clip '{}' to play", gameObject().Name(), name);
        return;
    }
    // Only noted here: a second Play before the next Tick replaces the first.
    pendingState_ = index;
    pendingNormalizedTime_ = normalizedTime;
}

const std::string& Animator::CurrentStateName() const {
    if (!controller_ || current_ < 0) return kNoState;
    return controller_->States()[static_cast<std::size_t>(current_)].Name();
}

float Animator::NormalizedTime() const { return Info().normalizedTime; }

AnimatorStateInfo Animator::Info() const {
    AnimatorStateInfo info;
    if (!controller_ || current_ < 0) return info;
    const AnimatorState& state = controller_->States()[static_cast<std::size_t>(current_)];
    info.name = state.Name();
    if (state.Clip()) {
        info.length = state.Clip()->Length();
        info.loop = state.Clip()->IsLooping();
    }
    // A clip of length 0 counts as finished at once, which avoids the division and satisfies exit
    // times up to 1. The result is not wrapped for loops: 3 s in a 2 s clip is 1.5.
    if (!state.Clip()) info.normalizedTime = stateTime_;  // a state without a clip counts as 1 s long
    else info.normalizedTime = info.length > 0.0f ? stateTime_ / info.length : 1.0f;
    return info;
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const int i = controller_->ParameterIndex(c.parameter);
    // A condition on an undeclared parameter fails, so its transition is not taken.
    if (i < 0) return false;
    const float v = values_[static_cast<std::size_t>(i)];
    switch (c.mode) {
        case AnimatorConditionMode::If: return v != 0.0f;
        case AnimatorConditionMode::IfNot: return v == 0.0f;
        case AnimatorConditionMode::Greater: return v > c.threshold;
        case AnimatorConditionMode::Less: return v < c.threshold;
        // Fractions are cut off on both sides, so 2.9 equals 2.
        case AnimatorConditionMode::Equals: return static_cast<int>(v) == static_cast<int>(c.threshold);
        case AnimatorConditionMode::NotEqual: return static_cast<int>(v) != static_cast<int>(c.threshold);
    }
    return false;
}

// Picks the transition to take now but changes nothing; Tick resets the triggers and switches. One
// with neither conditions nor an exit time matches at once. The pointer leads into the controller
// and is good only while that lives.
const AnimatorTransition* Animator::FindTransition() const {
    const std::string& currentName = CurrentStateName();
    const float normalized = current_ >= 0 ? Info().normalizedTime : 0.0f;
    const AnimatorTransition* found = nullptr;
    auto matches = [&](const AnimatorTransition& t) {
        // Frame times are floats: allow a hair below the exit time.
        if (t.HasExitTime() && normalized < t.ExitTimeValue() - 1e-5f) return false;
        for (const AnimatorCondition& c : t.Conditions())
            if (!ConditionHolds(c)) return false;
        // Passing over a destination that has no state gives Tick a valid index to switch to.
        return controller_->StateIndex(t.To()) >= 0;
    };
    for (const AnimatorTransition& t : controller_->Transitions()) {
        if (!t.IsFromAnyState()) continue;
        // Otherwise a condition that stays true, such as a bool, would restart the destination
        // every frame.
        if (t.To() == currentName && !t.TransitionsToSelf()) continue;
        if (matches(t)) return &t;
    }
    for (const AnimatorTransition& t : controller_->Transitions()) {
        if (t.IsFromAnyState() || t.From() != currentName) continue;
        if (matches(t)) {
            found = &t;
            break;
        }
    }
    return found;
}

// The caller must have a controller and an entered state; neither is checked here.
void Animator::Sample() {
    const AnimatorState& state = controller_->States()[static_cast<std::size_t>(current_)];
    // Held by a copy: a setter may replace the controller.
    if (const std::shared_ptr<const AnimationClip> clip = state.Clip()) clip->Sample(gameObject(), stateTime_);
}

bool Animator::Running() const { return IsActiveAndEnabled() && !IsDestroying(); }

// Runs the exit hooks while the old state is still current, then switches and runs the enter
// hooks; going to the same state runs both sets. time is in seconds, not normalized. If a hook
// replaces the controller it stops at once, since state and the behaviour lists belonged to the
// old one.
void Animator::ChangeState(int state, float time) {
    const auto controller = controller_;  // a hook may swap the controller
    if (current_ >= 0) {
        const AnimatorStateInfo old = Info();
        const auto& exiting = behaviours_[static_cast<std::size_t>(current_)];
        for (std::size_t i = 0; i < exiting.size(); ++i) {
            exiting[i]->OnStateExit(*this, old);
            if (controller_ != controller) return;
        }
    }
    current_ = state;
    stateTime_ = time;
    const AnimatorStateInfo entered = Info();
    const auto& entering = behaviours_[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < entering.size(); ++i) {
        entering[i]->OnStateEnter(*this, entered);
        if (controller_ != controller) return;
    }
}

void Animator::Tick(float gameDelta, float unscaledDelta) {
    // The hooks of the previous step have returned, so behaviours set aside by SetController can
    // be freed.
    retired_.clear();
    if (!controller_ || controller_->States().empty() || !Running()) return;
    // This copy keeps the states and transitions used below alive if a hook swaps the controller,
    // and is what the later checks compare against.
    const auto controller = controller_;
    const float dt = (updateMode_ == UpdateMode::UnscaledTime ? unscaledDelta : gameDelta) * speed_;

    if (pendingState_ >= 0) {
        const int state = pendingState_;
        // Cleared before the hooks run, so that a Play made by one of them is kept for the next
        // frame.
        pendingState_ = -1;
        const auto& clip = controller_->States()[static_cast<std::size_t>(state)].Clip();
        // Converts to seconds: 0.5 on a 2 s clip starts at 1 s. Without a clip the state starts at
        // 0.
        ChangeState(state, clip ? pendingNormalizedTime_ * clip->Length() : 0.0f);
    } else if (current_ < 0) {
        ChangeState(controller_->DefaultState(), 0.0f);
    } else {
        // Both speeds multiply: a 0.1 s frame at animator speed 2 and state speed 0.5 adds 0.1 s.
        // A state entered this frame is not advanced, so its first sample is at its start time.
        stateTime_ += dt * controller_->States()[static_cast<std::size_t>(current_)].Speed();
    }
    if (controller_ != controller || !Running()) return;
    Sample();
    if (controller_ != controller || !Running()) return;

    // At most one transition a frame, after the state's own sample, so that a state left at its
    // exit time has written its last values.
    if (const AnimatorTransition* t = FindTransition()) {
        // Triggers are reset before the hooks run, so one set again by a hook survives. The index
        // needs no check, as ConditionHolds has already found each of these parameters.
        for (const AnimatorCondition& c : t->Conditions()) {
            const int i = controller_->ParameterIndex(c.parameter);
            if (controller_->Parameters()[static_cast<std::size_t>(i)].type == AnimatorParameterType::Trigger)
                values_[static_cast<std::size_t>(i)] = 0.0f;
        }
        ChangeState(controller_->StateIndex(t->To()), 0.0f);
        if (controller_ != controller || !Running()) return;
        // Samples again so that the new state's first values show in this frame, not the next.
        Sample();
    }

    // Read after any transition, so a state entered this frame gets its update hooks in the same
    // frame.
    const AnimatorStateInfo info = Info();
    const auto& updating = behaviours_[static_cast<std::size_t>(current_)];
    for (std::size_t i = 0; i < updating.size(); ++i) {
        updating[i]->OnStateUpdate(*this, info);
        if (controller_ != controller || !Running()) return;
    }
}

}  // namespace Engine
