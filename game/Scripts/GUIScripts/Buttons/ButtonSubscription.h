#pragma once

#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"

namespace Ricolith {

// Adds (or removes) Method on self as a run-time click callback of button; a missing button is
// skipped. Removal takes exactly what the matching add put in.
template <auto Method, class T>
void SubscribeClick(Engine::Button* button, T* self, bool add) {
    if (!button) return;
    const auto callback = Engine::Action::Bind<Method>(self);
    if (add) button->onClick.AddListener(callback);
    else button->onClick.RemoveListener(callback);
}

}  // namespace Ricolith
