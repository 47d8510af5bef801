/*
 * Carries out the visibility switch for screen views.
 */
#include "sdk/Runtime/UI/ScreenView.h"

namespace MorvaneSDK::UI {

void ScreenView::Toggle(bool visible) {
    if (visible == _isVisible) return;
    // Stored before the hooks run, so IsVisible() inside them gives the new state.
    _isVisible = visible;
    if (Engine::Animator* a = animator.Get()) a->SetBool(animatorActiveParameterName, visible);
    if (visible)
        OnShow();
    else
        OnHide();
}

}  // namespace MorvaneSDK::UI
