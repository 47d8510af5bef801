#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// A one-shot animation of one UI element, played by a GUIElement's spawn or disappear list.
// While isExecuting, EffectUpdate runs every frame; disabling the component stops it. Times are
// game seconds, positions anchored positions in canvas units.
class GUIEffect : public Engine::Component {
public:
    virtual Engine::RectTransform* rect() const { return rect_; }
    virtual void rect(Engine::RectTransform* value) { rect_ = value; }
    virtual bool isExecuting() const { return isExecuting_; }
    virtual void isExecuting(bool value) { isExecuting_ = value; }
    virtual bool isFinished() const { return isFinished_; }
    virtual void isFinished(bool value) { isFinished_ = value; }

    // rect := getRect().
    virtual void Initialize();
    virtual void EffectUpdate() {}
    // Waits secondsToWaitToStart, then runs effect() to its end. The kinds that override it
    // start their animation and end after one frame.
    virtual Engine::Routine startEffect();
    virtual void reset() {}
    // One frame.
    virtual Engine::Routine effect();
    // The element's own rect transform (nullptr on a plain transform).
    virtual Engine::RectTransform* getRect();

    // Scene data; nothing reads startAfterThisEffect.
    GUIEffect* startAfterThisEffect = nullptr;
    float secondsToWaitToStart = 0.0f;

protected:
    GUIEffect() = default;
    void Update() final;
    void OnDisable() final;

private:
    Engine::RectTransform* rect_ = nullptr;
    bool isExecuting_ = false;
    bool isFinished_ = false;
};

}  // namespace Ricolith
