#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MorvaneSDK::UI {

// Shows or hides a panel through an animator bool parameter. A new view counts as hidden,
// whatever its animator shows.
class ScreenView : public Engine::Component {
public:
    // Does nothing when already in that state; otherwise sets the parameter and calls OnShow or
    // OnHide.
    void Toggle(bool visible);
    bool IsVisible() const { return _isVisible; }

    Engine::Handle<Engine::Animator> animator;
    std::string animatorActiveParameterName = "active";

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    bool _isVisible = false;
};

}  // namespace MorvaneSDK::UI
