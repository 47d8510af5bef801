#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Button;
}

namespace Ricolith {

// On its first frame and every enabling, waits frame by frame until remote configuration is
// updated; it changes nothing else.
class ButtonRemoteConfigDepeds final : public Engine::Component {
public:
    bool IsWaiting() const { return waiting_; }

    Engine::Button* bt = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    Engine::Routine WaitForRemoteConfig();

    bool started_ = false;
    bool waiting_ = false;
};

}  // namespace Ricolith
