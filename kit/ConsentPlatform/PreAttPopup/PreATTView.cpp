/*
 * Fades one explainer design in and out with a single routine at a time. Show stores the
 * completion and raises the alpha; Hide lowers it, and the end of that fade runs the completion
 * and switches the object off.
 */
#include "kit/ConsentPlatform/PreAttPopup/PreATTView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace OvKit {

void PreATTView::Awake() { TakeParts(); }

void PreATTView::TakeParts() {
    // Handles that already resolve are kept, so Awake, SetText and Show can each call this in
    // whatever order they come.
    if (!canvas) canvas = gameObject().GetComponent<Engine::Canvas>();
    if (!group) group = gameObject().GetComponent<Engine::CanvasGroup>();
    if (!description) description = gameObject().GetComponentInChildren<Engine::Text>(true);
}

void PreATTView::SetText(const std::string& text) {
    if (text.empty()) return;
    TakeParts();
    if (Engine::Text* body = description.Get()) body->SetText(text);
}

void PreATTView::StopAnimation() {
    if (currentAnimation) StopRoutine(currentAnimation);
    currentAnimation = {};
}

void PreATTView::Show(std::function<void()> onComplete) {
    callbackOnComplete = std::move(onComplete);
    TakeParts();
    // A fade still running would write the same alpha each frame and fight the new one.
    StopAnimation();
    gameObject().SetActive(true);
    currentAnimation = StartRoutine(Fade(this, 0.0f, 1.0f, false));
}

void PreATTView::Hide() {
    StopAnimation();
    currentAnimation = StartRoutine(Fade(this, 1.0f, 0.0f, true));
}

Engine::Routine PreATTView::Fade(Engine::Handle<PreATTView> self, float from, float to, bool thenComplete) {
    const double start = Engine::Time::GameTime();
    while (PreATTView* view = self.Get()) {
        // With animTime 0.5, 0.125 s after the start gives t = 0.25: alpha 0.25 when fading in,
        // 0.75 when fading out. A duration of zero or less jumps to the end and avoids the
        // division.
        const float t = view->animTime > 0.0f
                            ? std::clamp(static_cast<float>((Engine::Time::GameTime() - start) / view->animTime), 0.0f, 1.0f)
                            : 1.0f;
        if (Engine::CanvasGroup* g = view->group.Get()) g->SetAlpha(from + t * (to - from));
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    PreATTView* view = self.Get();
    if (!view) co_return;
    if (Engine::CanvasGroup* g = view->group.Get()) g->SetAlpha(to);
    view->currentAnimation = {};
    if (!thenComplete) co_return;
    // Taken out before the call, so another Hide finds nothing to run.
    auto completion = std::move(view->callbackOnComplete);
    view->callbackOnComplete = nullptr;
    if (completion) completion();
    // The completion may have destroyed the view, so the handle is resolved again.
    if (PreATTView* still = self.Get()) {
        Engine::GameObject& target = still->canvas ? still->canvas->gameObject() : still->gameObject();
        target.SetActive(false);
    }
}

}  // namespace OvKit
