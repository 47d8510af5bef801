#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

class UIManager;

// The base of every screen. Per-show behaviour (subscriptions, texts, timers) lives in the
// enable and disable hooks; one-time construction in OnInit, which runs at the first show,
// before the screen's first Awake and OnEnable.
class UIEntity : public Engine::Component {
public:
    // Sets the back-reference; runs OnInit the first time only.
    void Init(UIManager* uiManager);
    bool IsInitialized() const { return _initialized; }

    // The manager that last showed this screen.
    UIManager* uiManager = nullptr;

protected:
    virtual void OnInit() = 0;

private:
    bool _initialized = false;
};

}  // namespace Ricolith
