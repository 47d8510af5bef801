/*
 * Runs the popup's fades as routines over an abstract view, with at most one tracked in
 * currentAnimation. Show fades the panel in and stores a callback; Retry locks the button and
 * hands over to NoInternetChecker, whose loop calls Hide when a ping succeeds. The fade-out then
 * runs the callback and deactivates the panel.
 */
#include "kit/NoInternetPopup/NoInternetPopup.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "kit/NoInternetPopup/NoInternetChecker.h"

namespace OvKit {

void NoInternetPopup::SetView(std::unique_ptr<INoInternetPopupView> view) {
    // A null view is ignored, so view_ stays non-null and the other methods use it without a test.
    if (view) view_ = std::move(view);
}

void NoInternetPopup::Show(std::function<void()> onComplete) {
    if (view_->PanelActive()) return;
    callbackOnComplete = std::move(onComplete);
    StopAnimation();
    // Undoes what an earlier Retry left behind: a locked button and a visible spinner.
    view_->SetRetryInteractable(true);
    view_->SetSpinnerActive(false);
    view_->ResetSpinnerRotation();
    gameObject().SetActive(true);
    currentAnimation = StartRoutine(ShowRoutine());
}

void NoInternetPopup::Hide(bool forced) {
    // This path leaves callbackOnComplete stored and unrun.
    if (forced) {
        view_->SetPanelAlpha(0.0f);
        view_->SetPanelActive(false);
        return;
    }
    StopAnimation();
    currentAnimation = StartRoutine(HideRoutine());
}

void NoInternetPopup::Retry() {
    // Locked until the next Show, so repeated presses do not start further retry loops.
    view_->SetRetryInteractable(false);
    view_->SetSpinnerActive(true);
    if (NoInternetChecker* checker = NoInternetChecker::instance()) checker->CheckInternet();
}

void NoInternetPopup::StopAnimation() {
    if (currentAnimation) StopRoutine(currentAnimation);
    currentAnimation = {};
}

Engine::Routine NoInternetPopup::ShowRoutine() {
    view_->SetPanelAlpha(0.0f);
    view_->SetPanelActive(true);
    const double start = Engine::Time::UnscaledTime();
    while (Engine::Time::UnscaledTime() - start < animTime) {
        // With animTime 0.5, alpha is 0.5 after 0.25 seconds. An animTime of 0 skips the loop, so
        // there is no division by zero.
        view_->SetPanelAlpha(std::clamp(static_cast<float>((Engine::Time::UnscaledTime() - start) / animTime), 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    view_->SetPanelAlpha(1.0f);
    currentAnimation = {};
}

Engine::Routine NoInternetPopup::HideRoutine() {
    view_->SetPanelAlpha(1.0f);
    const double start = Engine::Time::UnscaledTime();
    while (Engine::Time::UnscaledTime() - start < animTime) {
        view_->SetPanelAlpha(
            std::clamp(1.0f - static_cast<float>((Engine::Time::UnscaledTime() - start) / animTime), 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    view_->SetPanelAlpha(0.0f);
    // Moved out and cleared first so it runs once. The panel is still active during the call, so a
    // Show made from inside the callback returns without effect.
    auto callback = std::move(callbackOnComplete);
    callbackOnComplete = nullptr;
    if (callback) callback();
    view_->SetPanelActive(false);
    currentAnimation = {};
}

}  // namespace OvKit
