#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Runtime;
struct Collision2D;
class Collider2D;

// A behaviour attached to a game object. The engine calls the public Run* entry points; they
// call the protected hooks, which are empty here, so an override never calls its base.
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
    Transform& transform() const;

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

protected:
    Component() = default;
    // For components without frame hooks (transforms, bodies, colliders, sprites): they stay out
    // of the frame passes and the application notices.
    void DisableFrameCalls() { frameCalls_ = false; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class Runtime;

    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

    GameObject* gameObject_ = nullptr;
    std::size_t runtimeIndex_ = kUnlisted;    // position in the runtime's component list
    std::size_t behaviourIndex_ = kUnlisted;  // position in the runtime's frame list
    std::uint64_t registration_ = 0;         // rises in the order components were registered
    bool frameCalls_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool destroying_ = false;
};

}  // namespace Engine

// GetComponent<T> and the transform need these; every order of inclusion works.
#include "engine/core/Transform.h"
