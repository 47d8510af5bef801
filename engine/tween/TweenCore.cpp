/*
 * Runs one tween's clock: Advance uses up the delay, captures the start value once, counts loops
 * and passes an eased fraction to Apply, which a subclass turns into a value. Running out of time
 * and an early Complete both go through Finish, which writes the closing value and runs
 * onComplete. The onStart callback may kill the tween or destroy its target, so both are checked
 * again after it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Easing.h"

namespace Engine {
namespace {
// Frame times are floats: five frames of 0.02 s add up to a hair under 0.1 s.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void TweenCore::SetTarget(const Object* target) {
    // Kept apart from the handle, which reads null both for no target and for a destroyed one.
    hasTarget_ = target != nullptr;
    target_ = Handle<Object>(const_cast<Object*>(target));
}

bool TweenCore::IsOn(const GameObject& object) const {
    if (!hasTarget_) return false;
    Object* t = target_.Get();
    if (!t) return false;
    if (t == &object) return true;
    if (auto* c = dynamic_cast<Component*>(t)) return &c->gameObject() == &object;
    return false;
}

float TweenCore::Eased(float progress) const {
    const float p = std::isnan(settings_.easeParameter) ? Easing::DefaultParameter(settings_.ease)
                                                         : settings_.easeParameter;
    return Easing::Evaluate(settings_.ease, progress, p);
}

void TweenCore::Advance(float dt, std::int64_t frame) {
    if (!alive_) return;
    if (frame == bornFrame_) dt = 0.0f;
    if (delayLeft_ < 0.0f) delayLeft_ = std::max(0.0f, settings_.delay);
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > kTimeSlack) return;
        // Time beyond the delay goes to the first loop: with 0.02 s left and dt 0.05, the tween
        // starts 0.03 s in.
        dt = std::max(0.0f, -delayLeft_);
        delayLeft_ = 0.0f;
    }
    if (!started_) {
        started_ = true;
        CaptureStart();
        if (settings_.onStart) settings_.onStart();
        if (!alive_ || !TargetAlive()) return;
    }

    const double duration = settings_.duration;
    const int loops = settings_.loops;
    const bool yoyo = settings_.loopType == LoopType::Yoyo;
    if (duration <= 0.0) {
        // Without a length every loop is over at once.
        Finish(yoyo && loops > 0 && (loops - 1) % 2 == 1);
        return;
    }
    elapsed_ += dt;
    if (elapsed_ + kTimeSlack >= duration) {
        double whole = std::floor((elapsed_ + kTimeSlack) / duration);
        // Capped so the last loop keeps its surplus for the finish test below: duration 1, loops 3
        // and 3.2 s elapsed give whole 2, loop_ 2 and elapsed_ 1.2.
        if (loops >= 0) whole = std::min(whole, static_cast<double>(std::max<std::int64_t>(0, loops - 1 - loop_)));
        loop_ += static_cast<std::int64_t>(whole);
        elapsed_ = std::max(0.0, elapsed_ - whole * duration);
    }
    const bool backward = yoyo && (loop_ % 2 == 1);
    if (loops >= 0 && loop_ >= loops - 1 && elapsed_ + kTimeSlack >= duration) {
        Finish(backward);
        return;
    }
    const float progress = static_cast<float>(elapsed_ / duration);
    Apply(Eased(backward ? 1.0f - progress : progress));
}

void TweenCore::Finish(bool backward) {
    Apply(backward ? 0.0f : 1.0f);
    // Cleared before onComplete, so a handle used inside the callback no longer resolves this
    // tween and cannot complete it twice.
    alive_ = false;
    if (settings_.onComplete) settings_.onComplete();
}

void TweenCore::Complete() {
    if (!alive_) return;
    // Completing during the delay still needs a start value, since a yoyo tween may end on it;
    // onStart is not run.
    if (!started_) {
        started_ = true;
        CaptureStart();
    }
    const int loops = settings_.loops;
    const bool yoyo = settings_.loopType == LoopType::Yoyo;
    // An endless tween completes at the end of its current loop's direction.
    const bool backward = yoyo && (loops > 0 ? (loops - 1) % 2 == 1 : loop_ % 2 == 1);
    Finish(backward);
}

}  // namespace Engine
