/*
 * Runs a component's hooks and keeps the flags that decide which of them are due. The Run* methods
 * call the matching virtual hook through Guarded, so an exception ends that hook and not the
 * caller's pass. Awake, OnEnable, Start and OnDisable change their flag before the hook runs, and
 * the last three also have the runtime refresh its frame entry in between.
 */
#include "engine/core/Component.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// The scope's destructor pairs each EnterHook with an ExitHook even when the hook throws. It keeps
// the pointer it began with, so both calls go to the same runtime; with no current runtime the
// hook still runs.
template <class F>
void Guarded(const Component& c, const char* hook, F&& f) {
    struct Scope {
        Runtime* runtime = Runtime::TryCurrent();
        Scope() { if (runtime) runtime->EnterHook(); }
        ~Scope() { if (runtime) runtime->ExitHook(); }
    } scope;
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{} of a component on '{}' failed: {}", hook, c.gameObject().Name(), e.what());
    } catch (...) {
        Log::Error("{} of a component on '{}' failed", hook, c.gameObject().Name());
    }
}

}  // namespace

Component::~Component() = default;

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && !gameObject_->IsDestroying() && gameObject_->ActiveInHierarchy();
}

void Component::FrameStateChanged() {
    if (!frameCalls_) return;
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->RefreshFrameEntry(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no hook runs here.
    if (!gameObject_->ActiveInHierarchy() || destroying_) return;
    if (enabled) {
        // Awake may disable the component again. RunOnDisable then does nothing, as OnEnable has
        // not run, and the RunOnEnable below stops at its enabled_ check.
        if (!awoken_) RunAwake();
        RunOnEnable();
    } else {
        RunOnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity is tested, so a disabled component on an active object can still
    // start a routine.
    if (!gameObject_->ActiveInHierarchy()) {
        Log::Warning("Routine not started: '{}' is inactive", gameObject_->Name());
        return {};
    }
    return Runtime::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) Runtime::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() { Runtime::Current().Routines().StopAllOf(this); }

void Component::RunAwake() {
    if (awoken_) return;
    // Set first, so a call from within Awake cannot run it twice; an Awake that throws is not
    // tried again.
    awoken_ = true;
    Guarded(*this, "Awake", [&] { Awake(); });
}

void Component::RunOnEnable() {
    if (enableNotified_ || !enabled_ || destroying_) return;
    // Must change before FrameStateChanged, because ReadyForFrameCalls reads it.
    enableNotified_ = true;
    FrameStateChanged();
    Guarded(*this, "OnEnable", [&] { OnEnable(); });
}

void Component::RunOnDisable() {
    // Tests neither enabled_ nor destroying_: SetEnabled has already cleared the first, and a
    // component being destroyed must still get the OnDisable that matches its OnEnable.
    if (!enableNotified_) return;
    enableNotified_ = false;
    FrameStateChanged();
    Guarded(*this, "OnDisable", [&] { OnDisable(); });
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    FrameStateChanged();
    Guarded(*this, "Start", [&] { Start(); });
}

// These three test no flag, so who gets a frame call, and when, is up to the caller.
void Component::RunFixedUpdate() { Guarded(*this, "FixedUpdate", [&] { FixedUpdate(); }); }
void Component::RunUpdate() { Guarded(*this, "Update", [&] { Update(); }); }
void Component::RunLateUpdate() { Guarded(*this, "LateUpdate", [&] { LateUpdate(); }); }

void Component::RunOnDestroy() {
    // Nothing here clears awoken_, so the caller must make this call once per life.
    if (!awoken_) return;
    Guarded(*this, "OnDestroy", [&] { OnDestroy(); });
}

void Component::RunApplicationPause(bool paused) {
    Guarded(*this, "OnApplicationPause", [&] { OnApplicationPause(paused); });
}
void Component::RunApplicationFocus(bool focused) {
    Guarded(*this, "OnApplicationFocus", [&] { OnApplicationFocus(focused); });
}
void Component::RunApplicationQuit() { Guarded(*this, "OnApplicationQuit", [&] { OnApplicationQuit(); }); }
void Component::RunCollisionEnter2D(const Collision2D& collision) {
    Guarded(*this, "OnCollisionEnter2D", [&] { OnCollisionEnter2D(collision); });
}
void Component::RunCollisionExit2D(const Collision2D& collision) {
    Guarded(*this, "OnCollisionExit2D", [&] { OnCollisionExit2D(collision); });
}
void Component::RunTriggerEnter2D(Collider2D& other) {
    Guarded(*this, "OnTriggerEnter2D", [&] { OnTriggerEnter2D(other); });
}
void Component::RunTriggerExit2D(Collider2D& other) {
    Guarded(*this, "OnTriggerExit2D", [&] { OnTriggerExit2D(other); });
}

}  // namespace Engine
