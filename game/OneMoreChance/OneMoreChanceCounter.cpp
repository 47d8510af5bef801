/*
 * Fades a panel in, drains an image over a set time and raises an event at the end. Enabling the
 * object runs ShowTransition, which fades the outer group, then the inner one, and hands over to
 * Counting; RestartCountdown goes straight to Counting. The pause flag is read by Counting alone,
 * so a pause does not hold up the fade. Disabling stops the routines, so a closed panel does not
 * raise the event.
 */
#include "game/OneMoreChance/OneMoreChanceCounter.h"

#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Ricolith {

namespace {

void SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

}  // namespace

void OneMoreChanceCounter::OnEnable() {
    if (_textCounter) _textCounter->SetText("10");
    StartRoutine(ShowTransition());
}

void OneMoreChanceCounter::OnDisable() {
    StopAllRoutines();
    _isPaused = false;
}

void OneMoreChanceCounter::RestartCountdown() {
    StopAllRoutines();
    _isPaused = false;
    StartRoutine(Counting());
}

Engine::Routine OneMoreChanceCounter::ShowTransition() {
    if (_panelInternalGroup) _panelInternalGroup->SetInteractable(false);
    SetAlpha(_panelGroup, 0.0f);
    SetAlpha(_panelInternalGroup, 0.0f);
    if (_imageCounter) _imageCounter->SetFillAmount(1.0f);
    float t = 0.0f;
    while (t <= _transition1) {
        SetAlpha(_panelGroup, t / _transition1);
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
    }
    // The loop leaves at the first t beyond the limit, so full opacity has to be set here.
    SetAlpha(_panelGroup, 1.0f);
    t = 0.0f;
    while (t <= _transition2) {
        SetAlpha(_panelInternalGroup, t / _transition2);
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
    }
    SetAlpha(_panelInternalGroup, 1.0f);
    if (_panelInternalGroup) _panelInternalGroup->SetInteractable(true);
    StartRoutine(Counting());
}

Engine::Routine OneMoreChanceCounter::Counting() {
    // Repeats the end state of the fade, because RestartCountdown may have stopped ShowTransition
    // halfway.
    SetAlpha(_panelGroup, 1.0f);
    SetAlpha(_panelInternalGroup, 1.0f);
    if (_panelInternalGroup) _panelInternalGroup->SetInteractable(true);
    float t = 0.0f;
    while (t <= timeWait) {
        // A paused frame adds nothing to t, so the fill and the label stand still and later go on
        // from the same point.
        if (_isPaused) {
            co_await Engine::NextFrame{};
            continue;
        }
        if (_imageCounter) _imageCounter->SetFillAmount(1.0f - t / timeWait);
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
        // With the default values, t = 2 gives 6 / 0.75 = 8 and shows 9; t = 7.5 gives 0.67, cut
        // to 0, and shows 1. trunc cuts towards zero, so a last frame slightly past timeWait still
        // shows 1.
        if (_textCounter)
            _textCounter->SetText(std::to_string(static_cast<int>(std::trunc((timeWait - t) / timerPerCounter)) + 1));
    }
    if (_gameOverCounterFinished) _gameOverCounterFinished->Raise();
}

}  // namespace Ricolith
