/*
 * Declares the view that links NoInternetPopup to real UI objects, keeping the popup's logic free
 * of engine widgets. The template creates it and hands it over through SetView.
 */
#pragma once

#include "engine/core/Object.h"
#include "kit/NoInternetPopup/INoInternetPopupView.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace Engine

namespace OvKit {

// The popup's layout built by its template. Parts that have gone read as hidden.
class UiNoInternetPopupView final : public INoInternetPopupView {
public:
    UiNoInternetPopupView(Engine::CanvasGroup& panel, Engine::Button& retry, Engine::GameObject& spinner);

    float PanelAlpha() const override;
    void SetPanelAlpha(float alpha) override;
    bool PanelActive() const override;
    void SetPanelActive(bool active) override;
    bool RetryInteractable() const override;
    void SetRetryInteractable(bool interactable) override;
    bool SpinnerActive() const override;
    void SetSpinnerActive(bool active) override;
    void ResetSpinnerRotation() override;

private:
    // Handles, not owning pointers: the scene owns these objects and may destroy them before the
    // view, after which a handle tests as null.
    Engine::Handle<Engine::CanvasGroup> panel_;
    Engine::Handle<Engine::Button> retry_;
    Engine::Handle<Engine::GameObject> spinner_;
};

}  // namespace OvKit
