/*
 * Forwards the popup's view calls to the engine's canvas group, button and spinner object. Each
 * call first tests its handle, so once a part is destroyed its setters do nothing and its getters
 * return 0 or false.
 */
#include "kit/NoInternetPopup/UiNoInternetPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace OvKit {

UiNoInternetPopupView::UiNoInternetPopupView(Engine::CanvasGroup& panel, Engine::Button& retry, Engine::GameObject& spinner)
    : panel_(&panel), retry_(&retry), spinner_(&spinner) {}

float UiNoInternetPopupView::PanelAlpha() const { return panel_ ? panel_->Alpha() : 0.0f; }

void UiNoInternetPopupView::SetPanelAlpha(float alpha) {
    if (panel_) panel_->SetAlpha(alpha);
}

// Reads the panel's own active flag, not that of its parents. NoInternetPopup::Show relies on it
// to tell whether the popup is already open.
bool UiNoInternetPopupView::PanelActive() const { return panel_ && panel_->gameObject().ActiveSelf(); }

void UiNoInternetPopupView::SetPanelActive(bool active) {
    if (panel_) panel_->gameObject().SetActive(active);
}

bool UiNoInternetPopupView::RetryInteractable() const { return retry_ && retry_->Interactable(); }

void UiNoInternetPopupView::SetRetryInteractable(bool interactable) {
    if (retry_) retry_->SetInteractable(interactable);
}

bool UiNoInternetPopupView::SpinnerActive() const { return spinner_ && spinner_->ActiveSelf(); }

void UiNoInternetPopupView::SetSpinnerActive(bool active) {
    if (spinner_) spinner_->SetActive(active);
}

// Puts the spinner back to angle 0, so each showing starts from the same position.
void UiNoInternetPopupView::ResetSpinnerRotation() {
    if (spinner_) spinner_->transform().SetLocalRotation(0.0f);
}

}  // namespace OvKit
