#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace OvKit {

// One design of the explainer shown before the other platform's tracking prompt: a canvas whose
// group fades in and out over animTime seconds of game time. Scene data names it and wires its
// parts; parts left empty are taken from its own object.
class PreATTView final : public Engine::Component {
public:
    std::string attVariantName;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::CanvasGroup> group;
    Engine::Handle<Engine::Text> description;
    // Seconds of game time per fade.
    float animTime = 0.5f;

    const std::string& AttVariantName() const { return attVariantName; }
    // An empty text leaves the body as it is.
    void SetText(const std::string& text);
    // Activates the design and fades it in; runs no completion.
    void Show(std::function<void()> callbackOnComplete);
    // Fades out, then runs the completion once and deactivates the canvas's object. Bound to the
    // design's continue control.
    void Hide();

protected:
    void Awake() override;

private:
    // The design may be set up while its object is inactive, before it wakes.
    void TakeParts();
    static Engine::Routine Fade(Engine::Handle<PreATTView> self, float from, float to, bool thenComplete);
    void StopAnimation();

    Engine::RoutineHandle currentAnimation;
    std::function<void()> callbackOnComplete = [] {};
};

}  // namespace OvKit
