/*
 * Declares a component that receives pointer presses and releases and answers them by changing its
 * own transform's scale.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Ricolith {

// Shrinks a button while the pointer is down on it.
class ButtonClickAnimation final : public Engine::Component,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // Applied to originalScale rather than the current scale: 0.9 turns a scale of 2 into 1.8.
    float scaleMultiplier = 0.9f;
    // Overwritten in Start.
    Engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};

protected:
    void Start() override;
};

}  // namespace Ricolith
