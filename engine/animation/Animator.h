#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace Engine {

// Runs an animator controller on its object: parameters, the current state, its clip sampled
// every frame after LateUpdate, transitions and the state hooks. Everything it does to the
// scene happens in that frame step, never inside the calls below.
//
// The machine enters its default state on the first frame after it is enabled, at time 0.
// Disabling stops it where it is; enabling again restarts it from the default state unless
// SetKeepStateOnDisable(true). Parameter values survive either way.
class Animator final : public Component {
public:
    enum class UpdateMode {
        Normal,        // game time: stands still at time scale 0
        UnscaledTime,  // unscaled frame time
    };

    Animator() = default;
    ~Animator() override;

    // Resets the parameters to the controller's defaults; the machine starts over.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // An unknown name (or one of another type) is logged and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Switches to the state of that name, or else to the first state playing a clip of that
    // name, on the next frame step (exit and enter hooks run then). An unknown name is logged.
    void Play(std::string_view stateOrClipName, float normalizedTime = 0.0f);

    // Empty before the machine has entered a state.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Time in the current state over its clip's length; a state without a clip counts as 1 s.
    float NormalizedTime() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    UpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Engine use: one frame step with both frame times in seconds.
    void Tick(float gameDelta, float unscaledDelta);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int Parameter(std::string_view name, AnimatorParameterType type, const char* what) const;
    bool ConditionHolds(const AnimatorCondition& condition) const;
    const AnimatorTransition* FindTransition() const;
    void ChangeState(int state, float time);
    AnimatorStateInfo Info() const;
    void Sample();
    bool Running() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // by parameter index
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // by state index
    std::vector<std::unique_ptr<StateMachineBehaviour>> retired_;
    int current_ = -1;
    float stateTime_ = 0.0f;  // seconds in the current state (scaled by the speeds)
    int pendingState_ = -1;
    float pendingNormalizedTime_ = 0.0f;
    bool wasDisabled_ = false;
    float speed_ = 1.0f;
    UpdateMode updateMode_ = UpdateMode::Normal;
    bool keepStateOnDisable_ = false;
};

}  // namespace Engine
