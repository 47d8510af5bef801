#pragma once

#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

namespace detail {
// The live tween behind a reference in the current runtime, or nullptr.
TweenCore* ResolveTween(TweenRef ref);
void KillTween(TweenRef ref, bool complete);
}  // namespace detail

// A weak reference to a tween with the fluent settings. Settings take effect when given before
// the tween's first frame (the frame it was made in); once the tween is over every call is a
// harmless no-op. Copies refer to the same tween.
template <class Self>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(TweenRef ref) : ref_(ref) {}

    TweenRef Ref() const { return ref_; }
    // A tween was assigned (it may be over by now).
    bool IsValid() const { return ref_.generation != 0; }
    // The tween still runs (waiting out its delay or playing).
    bool IsActive() const { return Core() != nullptr; }
    // Past its delay and still running.
    bool IsPlaying() const {
        const TweenCore* c = Core();
        return c && c->Started();
    }
    // Ends the tween; with complete it first jumps to its end value and runs its completion.
    void Kill(bool complete = false) const { detail::KillTween(ref_, complete); }

    Self& SetEase(Ease ease) { return Edit([&](TweenSettings& s) { s.ease = ease; }); }
    // parameter: the back curves' overshoot, the shake's number of swings.
    Self& SetEase(Ease ease, float parameter) {
        return Edit([&](TweenSettings& s) {
            s.ease = ease;
            s.easeParameter = parameter;
        });
    }
    // Seconds of the tween's clock before it starts (and reads its start value).
    Self& SetDelay(float seconds) { return Edit([&](TweenSettings& s) { s.delay = seconds; }); }
    // loops: how many times it runs; -1 without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Edit([&](TweenSettings& s) {
            s.loops = loops == 0 ? 1 : loops;
            s.loopType = type;
        });
    }
    // true: counts unscaled frame time and keeps running at time scale 0; false: game time.
    Self& SetUpdate(bool unscaled) { return Edit([&](TweenSettings& s) { s.unscaled = unscaled; }); }
    Self& SetId(std::string id) { return Edit([&](TweenSettings& s) { s.id = std::move(id); }); }
    // The object this tween belongs to (see TweenCore::SetTarget); null for none.
    Self& SetTarget(const Object* target) {
        if (TweenCore* c = Core()) c->SetTarget(target);
        return Me();
    }
    // Runs once, when the delay is over, right after the start value is read.
    Self& OnStart(Action callback) { return Edit([&](TweenSettings& s) { s.onStart = std::move(callback); }); }
    // Runs once, after the end value is written; never for a killed tween (unless completed).
    Self& OnComplete(Action callback) { return Edit([&](TweenSettings& s) { s.onComplete = std::move(callback); }); }

    bool operator==(const BasicTweenHandle& o) const { return ref_ == o.ref_; }

protected:
    TweenCore* Core() const { return detail::ResolveTween(ref_); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
    template <class F>
    Self& Edit(F&& edit) {
        if (TweenCore* c = Core()) edit(c->Settings());
        return Me();
    }

    TweenRef ref_;
};

// An untyped tween handle: what a component keeps to kill or query its tween later.
class TweenHandle final : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenRef ref) : BasicTweenHandle(ref) {}
    template <class Other>
    TweenHandle(const BasicTweenHandle<Other>& other)  // NOLINT: any typed handle converts
        : BasicTweenHandle(other.Ref()) {}
};

// The handle of a value tween, which can also set its start value.
template <TweenValue T>
class Tweener final : public BasicTweenHandle<Tweener<T>> {
public:
    Tweener() = default;
    explicit Tweener(TweenRef ref) : BasicTweenHandle<Tweener<T>>(ref) {}

    // Starts from this value instead of the current one; the target takes it at once.
    Tweener& From(T value) {
        if (auto* v = dynamic_cast<ValueTween<T>*>(this->Core())) v->SetFrom(value);
        return *this;
    }
};

}  // namespace Engine
