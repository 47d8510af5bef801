#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"
#include "kit/VPN_Checker/VpnCheckerViews.h"

namespace OvKit {

// The sanity check's blocking overlay: a half-transparent black layer over the whole screen,
// above every canvas of the app, that swallows every touch while the held answer is negative; a
// tap on it is the try-again step. Its wanted visibility is VpnCheckerController::GetPanelState().
// Built by the component when it wakes; a new overlay starts visible and blocking, and the first
// poll, half a second later, hides it unless a negative answer is held. Polls and fades run in
// unscaled time (a full fade takes 1/FADE_SPEED s). Lives for the process. Main thread only.
class VpnCheckerPanel final : public LoadableGameobject<VpnCheckerPanel>, public VpnChecker::IVpnCheckerPanel {
public:
    static constexpr int SORTING_ORDER = 32767;
    // Seconds of unscaled time between polls.
    static constexpr float TIME_DELAY_UPDATE = 0.5f;
    // Alpha per second of unscaled time.
    static constexpr float FADE_SPEED = 8.0f;

    void SetPanelState() override;

    // The overlay's canvas object; null before the component woke.
    Engine::GameObject* Panel() const { return _panel.Get(); }
    Engine::CanvasGroup* Group() const { return _cg.Get(); }
    // The layer's button, whose click is the try-again step.
    Engine::Button* TapButton() const { return tapButton_.Get(); }
    bool TargetState() const { return _targetState; }
    bool IsFading() const { return static_cast<bool>(_transition); }

protected:
    void Awake() override;
    void Update() override;

private:
    void InitPanel();
    void _CheckPanelStateSet();
    bool IsTransitionDone() const;
    static Engine::Routine PanelTransition(VpnCheckerPanel* self);
    static bool WantedState();

    Engine::Handle<Engine::GameObject> _panel;
    Engine::Handle<Engine::CanvasGroup> _cg;
    Engine::Handle<Engine::Button> tapButton_;
    Engine::RoutineHandle _transition;
    bool _targetState = false;
    // Seconds of unscaled time since the last poll.
    float _updTimer = 0.0f;
};

}  // namespace OvKit
