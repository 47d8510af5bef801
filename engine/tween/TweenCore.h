#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

class GameObject;

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // every second loop runs back from the end value to the start value
};

struct TweenSettings {
    float duration = 0.0f;  // seconds of the tween's clock, per loop
    float delay = 0.0f;     // seconds of the tween's clock before it starts
    int loops = 1;          // -1: without end
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  // unscaled frame time instead of game time
    Ease ease = Ease::OutQuad;
    float easeParameter = NAN;  // NaN: the curve's default
    std::string id;
    Action onStart;
    Action onComplete;
};

// One running tween; owned by the tween manager and reached through a TweenHandle. The typed
// part (ValueTween) reads the start value when the tween starts and writes every frame.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    TweenSettings& Settings() { return settings_; }
    const TweenSettings& Settings() const { return settings_; }

    // The object the tween animates: the tween is dropped silently once it is destroyed, and
    // the kill-by-target calls find the tween through it. A component target also counts as
    // a tween of its game object.
    void SetTarget(const Object* target);
    bool HasTarget() const { return hasTarget_; }
    bool TargetAlive() const { return !hasTarget_ || target_.Get() != nullptr; }
    bool IsTarget(const Object& object) const { return hasTarget_ && target_.Is(&object); }
    bool IsOn(const GameObject& object) const;

    bool Alive() const { return alive_; }
    bool Started() const { return started_; }
    // The frame the tween was made in: it counts time from that frame on, so an advance in the
    // same frame moves it by 0 s.
    void SetBornFrame(std::int64_t frame) { bornFrame_ = frame; }

    // Moves the tween on by dt seconds of its clock: start callback, value, loops, completion.
    void Advance(float dt, std::int64_t frame);
    // Jumps to the end value and runs the completion callback (once), then the tween is done.
    void Complete();
    // Ends the tween where it stands, without callbacks.
    void Kill() { alive_ = false; }

protected:
    virtual void CaptureStart() = 0;
    // Writes the value at the eased fraction k (0 = start, 1 = end; may lie outside 0..1).
    virtual void Apply(float k) = 0;

private:
    float Eased(float progress) const;
    void Finish(bool backward);

    TweenSettings settings_;
    Handle<Object> target_;
    bool hasTarget_ = false;
    bool alive_ = true;
    bool started_ = false;
    std::int64_t bornFrame_ = -1;
    float delayLeft_ = -1.0f;  // <0 until the delay is taken from the settings
    double elapsed_ = 0.0;     // within the current loop
    std::int64_t loop_ = 0;
};

}  // namespace Engine
