/*
 * Paired getters and setters let popup code change its layout and read the state back without
 * knowing what draws it, and a second class implements them with plain fields.
 */
#pragma once

namespace OvKit {

// What the no-internet popup drives of its layout: the fading panel, the retry button and the
// spinner. The template's UI implements it; HeadlessNoInternetPopupView keeps the state only.
class INoInternetPopupView {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~INoInternetPopupView() = default;
    virtual float PanelAlpha() const = 0;
    virtual void SetPanelAlpha(float alpha) = 0;
    virtual bool PanelActive() const = 0;
    virtual void SetPanelActive(bool active) = 0;
    virtual bool RetryInteractable() const = 0;
    virtual void SetRetryInteractable(bool interactable) = 0;
    virtual bool SpinnerActive() const = 0;
    virtual void SetSpinnerActive(bool active) = 0;
    virtual void ResetSpinnerRotation() = 0;
};

// Needs no engine objects. The values are independent of one another: switching the panel off
// leaves its alpha and the spinner as they were, and alpha is stored without clamping.
class HeadlessNoInternetPopupView final : public INoInternetPopupView {
public:
    float PanelAlpha() const override { return alpha_; }
    void SetPanelAlpha(float alpha) override { alpha_ = alpha; }
    bool PanelActive() const override { return panelActive_; }
    void SetPanelActive(bool active) override { panelActive_ = active; }
    bool RetryInteractable() const override { return retryInteractable_; }
    void SetRetryInteractable(bool interactable) override { retryInteractable_ = interactable; }
    bool SpinnerActive() const override { return spinnerActive_; }
    void SetSpinnerActive(bool active) override { spinnerActive_ = active; }
    // There is no rotation to reset, so the calls are counted and can be read through
    // SpinnerResets.
    void ResetSpinnerRotation() override { ++spinnerResets_; }
    int SpinnerResets() const { return spinnerResets_; }

private:
    // The starting state is a hidden popup: panel transparent and inactive, spinner off, retry
    // button ready to press.
    float alpha_ = 0.0f;
    bool panelActive_ = false;
    bool retryInteractable_ = true;
    bool spinnerActive_ = false;
    int spinnerResets_ = 0;
};

}  // namespace OvKit
