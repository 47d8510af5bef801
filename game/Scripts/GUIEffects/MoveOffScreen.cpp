/*
 * Moves a UI element from its resting position to a point beyond one canvas edge. Start records
 * the resting position, startEffect puts the element back there and raises the executing flag, and
 * EffectUpdate does the moving until the target is reached. The routine ends after one frame, so a
 * caller awaiting it does not wait for the slide itself.
 */
#include "game/Scripts/GUIEffects/MoveOffScreen.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/GUIEffects/EffectMath.h"

namespace Ricolith {

void MoveOffScreen::Start() {
    if (!rect()) rect(getRect());
    // Must come before reset, which writes originalPosition back to the element.
    if (rect()) originalPosition = rect()->AnchoredPosition();
    reset();
}

Engine::Routine MoveOffScreen::startEffect() {
    if (rect()) rect()->SetAnchoredPosition(originalPosition);
    ComputeTarget();
    isExecuting(true);
    isFinished(false);
    co_await Engine::NextFrame{};
}

void MoveOffScreen::EffectUpdate() {
    Engine::RectTransform* r = rect();
    if (!r) return;
    const Engine::Vector2 p =
        EffectMath::MoveTowards(r->AnchoredPosition(), targetPoint, animationVelocity * Engine::Time::DeltaTime());
    r->SetAnchoredPosition(p);
    if (EffectMath::SqrDistance(p, targetPoint) < 1e-10f) {
        isExecuting(false);
        isFinished(true);
    }
}

void MoveOffScreen::reset() {
    if (canvasParentRect) {
        const Engine::Rect r = canvasParentRect->GetRect();
        parentCanvasSize = {r.width, r.height};
    }
    rect(getRect());
    if (rect()) rect()->SetAnchoredPosition(originalPosition);
    ComputeTarget();
    isExecuting(false);
    isFinished(false);
}

void MoveOffScreen::ComputeTarget() {
    // The copy comes first because setTargetPosition replaces one coordinate only; the other keeps
    // the element's present value, so the slide is straight.
    setCurrentPositionAsTargetPosition();
    setTargetPosition();
}

void MoveOffScreen::setCurrentPositionAsTargetPosition() {
    if (rect()) targetPoint = rect()->AnchoredPosition();
}

void MoveOffScreen::setTargetPosition() {
    const Engine::Rect own = rect() ? rect()->GetRect() : Engine::Rect{};
    const float W = parentCanvasSize.x, H = parentCanvasSize.y;
    switch (side) {
        // Half the canvas plus half the element, measured from the centre: H = 1000 and a height
        // of 100 give y = 550.
        case Side::top: targetPoint.y = (H + own.height) / 2.0f; break;
        case Side::bottom: targetPoint.y = -(H + own.height) / 2.0f; break;
        case Side::left: targetPoint.x = -(W + own.width) / 2.0f; break;
        case Side::right: targetPoint.x = (W + own.width) / 2.0f; break;
    }
}

}  // namespace Ricolith
