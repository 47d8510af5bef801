#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "sdk/Runtime/Utils/SnapshotList.h"

namespace MorvaneSDK::Utils {

// The hidden relay, kept across scene loads, that turns the engine's frame, late-frame and
// physics-step calls into three callback lists for the SingletonWithUpdate objects. Each list
// calls its callbacks in the order added (working on the list as it stood when the call began);
// removing takes out the last-added equal callback. Main thread only.
class SingletonUpdateRunner : public Engine::Component {
public:
    // The registered relay, or nullptr when there is none (or its object is gone).
    static SingletonUpdateRunner* Instance() { return instance_.Get(); }
    // Makes the relay when there is none: an object "[SingletonUpdateRunner]", hidden and kept
    // across scene loads, with this component. Needs a running engine.
    static SingletonUpdateRunner& EnsureExists();

    void AddOnUpdate(Engine::Action callback) { onUpdate_.Append(std::move(callback)); }
    void RemoveOnUpdate(const Engine::Action& callback) { onUpdate_.RemoveLast(callback); }
    void AddOnLateUpdate(Engine::Action callback) { onLateUpdate_.Append(std::move(callback)); }
    void RemoveOnLateUpdate(const Engine::Action& callback) { onLateUpdate_.RemoveLast(callback); }
    void AddOnFixedUpdate(Engine::Action callback) { onFixedUpdate_.Append(std::move(callback)); }
    void RemoveOnFixedUpdate(const Engine::Action& callback) { onFixedUpdate_.RemoveLast(callback); }

    std::size_t OnUpdateCount() const { return onUpdate_.Count(); }

protected:
    // A second relay destroys its own object; the first registers itself.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    static void Run(const SnapshotList<Engine::Action>& list);

    static inline Engine::Handle<SingletonUpdateRunner> instance_;
    SnapshotList<Engine::Action> onUpdate_;
    SnapshotList<Engine::Action> onLateUpdate_;
    SnapshotList<Engine::Action> onFixedUpdate_;
};

}  // namespace MorvaneSDK::Utils
