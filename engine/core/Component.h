#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeKey.h"
#include "engine/routines/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Runtime;
class Scene;
struct Collision2D;
class Collider2D;

// A behaviour attached to a game object. The engine calls the public Run* entry points; they
// call the protected hooks, which do nothing here, so an override never calls its base. The frame
// hooks and the collision notices left as they are here only note that they were reached: the
// engine stops calling them on that component.
//
// Order, for one component:
//   AddComponent (object active)   -> Awake, then OnEnable when enabled
//   AddComponent (object inactive) -> nothing until the object becomes active in the hierarchy
//   first frame while enabled      -> Start (in the frame's start pass, before fixed steps)
//   every fixed step               -> FixedUpdate, then any buffered physics notices
//   every frame                    -> Update, then routines resume, then LateUpdate
//   disabled or object deactivated -> OnDisable; its routines end on deactivation
//   Destroy                        -> marks only; at the end of the frame OnDisable (if enabled)
//                                     and OnDestroy (if it was awoken), then it is deleted.
//   kept by an ObjectPool          -> as Destroy, but kept instead of deleted; taken back out,
//                                     it starts over from Awake as a new component does.
// A component made during a pass joins from the next pass; a hook that throws is logged and
// does not stop the frame.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }

    // Asks for the start of this component (four cache lines) to be brought into the cache, for
    // a pass over many scattered components.
    void Prefetch() const {
        const char* at = reinterpret_cast<const char*>(this);
        for (int line = 0; line < 4; ++line) __builtin_prefetch(at + 64 * line);
    }
    // The same for the object named by SetFrameCompanion (its first three cache lines), if any.
    void PrefetchCompanion() const {
        if (!frameCompanion_) return;
        const char* at = static_cast<const char*>(frameCompanion_);
        for (int line = 0; line < 3; ++line) __builtin_prefetch(at + 64 * line);
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Destroy was called on this component or its object; it goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Defined in GameObject.h.
    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component: its first step runs now; it ends when it
    // finishes, is stopped, or this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Engine entry points.
    void RunAwake();
    void RunOnEnable();
    void RunOnDisable();
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunOnDestroy();
    void RunApplicationPause(bool paused);
    void RunApplicationFocus(bool focused);
    void RunApplicationQuit();
    void RunCollisionEnter2D(const Collision2D& collision);
    void RunCollisionExit2D(const Collision2D& collision);
    void RunTriggerEnter2D(Collider2D& other);
    void RunTriggerExit2D(Collider2D& other);

    bool IsAwoken() const { return awoken_; }
    bool IsStarted() const { return started_; }
    // OnEnable ran and OnDisable has not run since.
    bool IsEnableNotified() const { return enableNotified_; }
    // Whether the engine still calls this hook: one that this type does not override is called
    // once, then skipped.
    bool HandlesFixedUpdate() const { return !(emptyHooks_ & kEmptyFixedUpdate); }
    bool HandlesUpdate() const { return !(emptyHooks_ & kEmptyUpdate); }
    bool HandlesLateUpdate() const { return !(emptyHooks_ & kEmptyLateUpdate); }
    bool HandlesCollisionEnter2D() const { return !(emptyHooks_ & kEmptyCollisionEnter); }
    bool HandlesCollisionExit2D() const { return !(emptyHooks_ & kEmptyCollisionExit); }
    bool HandlesTriggerEnter2D() const { return !(emptyHooks_ & kEmptyTriggerEnter); }
    bool HandlesTriggerExit2D() const { return !(emptyHooks_ & kEmptyTriggerExit); }
    // Gets frame calls now: enabled and active, OnEnable and Start ran, not being destroyed.
    bool ReadyForFrameCalls() const { return enableNotified_ && started_ && IsActiveAndEnabled(); }

protected:
    Component() = default;
    // For components without frame hooks (transforms, bodies, colliders, sprites): they stay out
    // of the frame passes and the application notices.
    void DisableFrameCalls() { frameCalls_ = false; }
    // Names another object that this component's frame calls read (a body it drives, say), so
    // that a pass over many components fetches it ahead along with the component; null: none.
    // Only ever prefetched, never read: one gone meanwhile costs a wasted fetch and nothing else.
    void SetFrameCompanion(const void* companion) { frameCompanion_ = companion; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }
    virtual void Update() { emptyHooks_ |= kEmptyUpdate; }
    virtual void LateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) { emptyHooks_ |= kEmptyCollisionEnter; }
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) { emptyHooks_ |= kEmptyCollisionExit; }
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) { emptyHooks_ |= kEmptyTriggerEnter; }
    virtual void OnTriggerExit2D(Collider2D& /*other*/) { emptyHooks_ |= kEmptyTriggerExit; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineRunner;
    friend class Scene;

    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    // Hooks found not overridden (the base ran).
    enum : std::uint8_t {
        kEmptyFixedUpdate = 1,
        kEmptyUpdate = 2,
        kEmptyLateUpdate = 4,
        kEmptyCollisionEnter = 8,
        kEmptyCollisionExit = 16,
        kEmptyTriggerEnter = 32,
        kEmptyTriggerExit = 64,
    };
    // Tells the runtime's frame list that ReadyForFrameCalls may have changed.
    void FrameStateChanged();

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;          // the object's, kept to spare a lookup on every read
    const void* frameCompanion_ = nullptr;    // fetched ahead with this component
    const void* exactType_ = nullptr;         // the TypeKey of its own type; null when not known
    std::size_t runtimeIndex_ = kUnlisted;    // position in the runtime's component list
    std::size_t behaviourIndex_ = kUnlisted;  // position in the runtime's frame list
    std::uint64_t registration_ = 0;          // rises in the order components were registered
    bool frameCalls_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool destroying_ = false;
    bool ownsRoutines_ = false;  // has started a routine once: only then may there be any to stop
    std::uint8_t emptyHooks_ = 0;
};

}  // namespace Engine

// GetComponent<T> and the transform need these; every order of inclusion works.
#include "engine/core/Transform.h"
