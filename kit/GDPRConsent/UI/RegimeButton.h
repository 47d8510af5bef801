#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace OvKit {

// Base of the privacy and do-not-sell buttons: at start the button (the panel's, else one on this
// object) gets a click that calls the consent facade, and the panel is shown exactly while the
// regime applies, checked again every `time` seconds of game time. Put the component on an object
// that stays active: the panel it switches is another object, so that the checks go on while it
// is hidden.
class RegimeButton : public Engine::Component {
public:
    static constexpr float time = 0.3f;
    Engine::Handle<Engine::GameObject> panel;
    float timer = time;

protected:
    void Start() override;
    // Checked again whenever it is shown: the clock may stand still while its screen is open.
    void OnEnable() override;
    void Update() override;
    virtual bool Applies() const = 0;
    virtual void OnClick() = 0;

private:
    void Apply();
};

}  // namespace OvKit
