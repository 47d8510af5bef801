#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace OvKit {

// The in-house provider's do-not-sell panel: one switch whose every change is answered at once.
class CPPAPanel final : public Engine::Component {
public:
    // The do-not-sell switch (scene data).
    Engine::Handle<Engine::Toggle> _toggleAnalytics;

    void ShowPanel(std::function<void(bool)> callback, bool currentState);
    bool ToggleState() const { return _state; }

protected:
    void OnEnable() override;

private:
    // The switch is wired after the component wakes: it is listened to from the first show.
    void Listen();
    void OnToggle(bool value);

    Engine::Handle<Engine::Toggle> listened_;
    std::function<void(bool)> _callback;
    bool _state = false;
};

}  // namespace OvKit
