/*
 * Brings an element in from beyond a canvas edge in two legs: first to maxTargetPoint, past the
 * resting place, then back to targetPoint at the second speed. Start records the resting place,
 * reset parks the element outside, and startEffect prepares both points before EffectUpdate moves
 * it. Only the end of the second leg marks the effect finished; the start routine itself lasts one
 * frame.
 */
#include "game/Scripts/GUIEffects/SpawnFromSide.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/GUIEffects/EffectMath.h"

namespace Ricolith {

void SpawnFromSide::Start() {
    // Read before reset, which moves the element off screen and would otherwise become the resting
    // place.
    if (Engine::RectTransform* r = getRect()) targetPoint = r->AnchoredPosition();
    reset();
}

Engine::Routine SpawnFromSide::startEffect() {
    // setOffScreen shifts maxTargetPoint from its current value, so it must start afresh here or
    // the overshoot would grow with each call.
    maxTargetPoint = targetPoint;
    setOffScreen();
    isExecuting(true);
    maxPointReached = false;
    isFinished(false);
    co_await Engine::NextFrame{};
}

void SpawnFromSide::EffectUpdate() {
    Engine::RectTransform* r = rect();
    if (!r) return;
    const float dt = Engine::Time::DeltaTime();
    if (!maxPointReached) {
        const Engine::Vector2 p = EffectMath::MoveTowards(r->AnchoredPosition(), maxTargetPoint, animationVelocity * dt);
        r->SetAnchoredPosition(p);
        if (EffectMath::SqrDistance(p, maxTargetPoint) < 1e-10f) maxPointReached = true;
        return;
    }
    const Engine::Vector2 p =
        EffectMath::MoveTowards(r->AnchoredPosition(), targetPoint, afterMaxPointReachedAnimationVelocity * dt);
    r->SetAnchoredPosition(p);
    if (EffectMath::SqrDistance(p, targetPoint) < 1e-10f) {
        isExecuting(false);
        isFinished(true);
    }
}

void SpawnFromSide::reset() {
    if (canvasParentRect) {
        const Engine::Rect r = canvasParentRect->GetRect();
        parentCanvasSize = {r.width, r.height};
    }
    rect(getRect());
    setOffScreen();
    isExecuting(false);
    isFinished(false);
}

void SpawnFromSide::setOffScreen() {
    Engine::RectTransform* r = rect();
    if (!r) return;
    const Engine::Rect own = r->GetRect();
    const float W = parentCanvasSize.x, H = parentCanvasSize.y;
    switch (side) {
        case Side::top:
            r->SetLocalPosition({targetPoint.x, (H + own.height) / 2.0f, 0.0f});
            maxTargetPoint.y -= maxReachOffset;
            break;
        case Side::bottom:
            r->SetLocalPosition({targetPoint.x, -(H + own.height) / 2.0f, 0.0f});
            maxTargetPoint.y += maxReachOffset;
            break;
        case Side::left:
            // With W = 1000 and a width of 200 the element starts at x = -600. A resting x of 0
            // and an offset of 30 then make it travel to 30 before it settles at 0.
            r->SetLocalPosition({-(W + own.width) / 2.0f, targetPoint.y, 0.0f});
            maxTargetPoint.x += maxReachOffset;
            break;
        case Side::right:
            r->SetLocalPosition({(W + own.width) / 2.0f, targetPoint.y, 0.0f});
            maxTargetPoint.x -= maxReachOffset;
            break;
    }
}

}  // namespace Ricolith
