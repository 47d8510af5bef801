#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"

namespace Engine {
class GameObject;
}

namespace OvKit::AdNetworks {

// The banner backdrop: a semi-transparent black strip of the banner's height along the banner's
// screen edge, on an overlay canvas of its own. Made by the banner unit's first SetState, built
// once ads are initialised, then shown and hidden by the banner unit and by its own check every
// 0.25 s of game time (standing still while the game clock is stopped).
class BannerOverlay final : public SingletonMono<BannerOverlay> {
public:
    static constexpr float TIME_CHECK = 0.25f;
    static constexpr int SORTING_ORDER = 125;
    static constexpr float ALPHA = 0.7f;

    // Screen pixels: the mediation SDK's adaptive banner height for a width of 320, times the
    // SDK's screen density; the same whether or not a banner is shown. Makes no backdrop.
    static float BannerHeight();
    static float BannerHeightRaw() { return BannerHeight(); }

    // Shows or hides the strip; nothing before it is built.
    void SetState(bool isShow);
    // The strip's canvas object; null until built.
    Engine::GameObject* Panel() const;

protected:
    void Start() override;
    void Update() override;

private:
    static Engine::Routine WaitAndBuild(BannerOverlay* self);
    void Build();

    Engine::Handle<Engine::GameObject> _panel;
    float timer = 0.0f;
};

}  // namespace OvKit::AdNetworks
