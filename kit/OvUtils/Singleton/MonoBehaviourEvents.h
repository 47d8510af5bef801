#pragma once

#include "engine/core/MulticastEvent.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"

namespace OvKit {

// The lifecycle relay: a kept-across-loads component that hands the frame, physics-step, focus,
// pause and quit notices to plain objects, and hosts every kit routine. Each event calls its
// callbacks in the order added; a notice reaches exactly those registered when it began.
class MonoBehaviourEvents final : public SingletonMono<MonoBehaviourEvents> {
public:
    using Event = Engine::MulticastEvent<>;
    using BoolEvent = Engine::MulticastEvent<bool>;

    static Event& OnStartEvent();
    static Event& OnUpdateEvent();
    static Event& OnFixedUpdateEvent();
    static BoolEvent& OnApplicationFocusEvent();
    static BoolEvent& OnApplicationPauseEvent();
    static Event& OnApplicationQuitEvent();

    static bool IsStartedAlready();
    static void SetIsStartedAlready(bool started);
    // Makes sure the relay exists.
    static void CheckInstance();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
};

// Reaches the relay's object. Nothing in the kit uses it.
class HelperMono {
public:
    static MonoBehaviourEvents* instance() { return MonoBehaviourEvents::instance(); }
    static Engine::GameObject* GameObject();
};

// Base of plain objects that want the relay's notices without being services.
class MonoBehavoiurObjectless {
public:
    MonoBehavoiurObjectless(const MonoBehavoiurObjectless&) = delete;
    MonoBehavoiurObjectless& operator=(const MonoBehavoiurObjectless&) = delete;
    virtual ~MonoBehavoiurObjectless();
    void Dispose();

protected:
    // Call Init from the most derived constructor: it may call Start at once.
    MonoBehavoiurObjectless() = default;
    void Init();

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    void CallStart() { Start(); }
    void CallUpdate() { Update(); }
    void CallFixedUpdate() { FixedUpdate(); }
    void CallFocus(bool f) { OnApplicationFocus(f); }
    void CallPause(bool p) { OnApplicationPause(p); }
    void CallQuit() { OnApplicationQuit(); }
    bool subscribed_ = false;
};

}  // namespace OvKit
