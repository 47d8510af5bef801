#pragma once

#include <functional>
#include <memory>

#include "engine/routines/Routine.h"
#include "kit/NoInternetPopup/INoInternetPopupView.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"

namespace OvKit {

// The kit's no-internet popup: a panel that fades in and out in unscaled time, with a retry
// button and a spinner. Its template is the resource "NoInternetPopup/NoInternetPopup".
class NoInternetPopup final : public LoadableGameobject<NoInternetPopup> {
public:
    // Seconds of unscaled time per fade.
    float animTime = 0.5f;

    // Does nothing while the panel is active (and then does not keep the callback).
    // callbackOnComplete runs once, at the end of the next fade-out.
    void Show(std::function<void()> callbackOnComplete);
    // forced: at once, without stopping a running fade; else a fade-out.
    void Hide(bool forced);
    // The retry button's handler.
    void Retry();

    // The layout it drives; a headless one until the template sets its own.
    void SetView(std::unique_ptr<INoInternetPopupView> view);
    INoInternetPopupView& View() { return *view_; }

private:
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();
    void StopAnimation();

    std::unique_ptr<INoInternetPopupView> view_ = std::make_unique<HeadlessNoInternetPopupView>();
    Engine::RoutineHandle currentAnimation;
    std::function<void()> callbackOnComplete = [] {};
};

}  // namespace OvKit
