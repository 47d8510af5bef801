#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// Keeps a rewarded-video button's interactable state, transparency and loading indicator in step
// with the ads facade: usable exactly while ads are initialised, a rewarded video is loaded and
// ads may be shown now. Polls every frame once 0.2 s of unscaled time have passed since creation.
class RewardedButtonSetter final : public Engine::Component {
public:
    static constexpr float TIMECHECK = 0.2f;

    // Whether the button image's alpha follows the state (full when usable, half when not).
    bool isChangeAplha = false;
    // Shown while the button is not usable; may be unset.
    Engine::Handle<Engine::GameObject> _loadingIndicator;

    void OnClick();
    void Set();
    void SetState(bool state);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Handle<Engine::Button> _btn;
    bool isInited = false;
    float colorAlphaDefault = 1.0f;
    // Seconds of unscaled time since creation.
    float timer = 0.0f;
};
