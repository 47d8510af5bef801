/*
 * Base behaviour for effects: either startEffect waits and runs the effect() routine, or an
 * override raises isExecuting and Update does the work frame by frame.
 */
#include "game/Scripts/GUIEffects/GUIEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Ricolith {

void GUIEffect::Initialize() { rect(getRect()); }

Engine::Routine GUIEffect::startEffect() {
    Engine::Handle<GUIEffect> self(this);
    co_await Engine::WaitForSeconds{secondsToWaitToStart, Engine::Clock::Game};
    // The effect may be destroyed during the wait, and effect() must not run then.
    if (!self) co_return;
    co_await effect();
}

Engine::Routine GUIEffect::effect() { co_await Engine::NextFrame{}; }

Engine::RectTransform* GUIEffect::getRect() { return dynamic_cast<Engine::RectTransform*>(&transform()); }

void GUIEffect::Update() {
    if (isExecuting()) EffectUpdate();
}

// Enabling again does not resume the animation; it has to be started anew.
void GUIEffect::OnDisable() { isExecuting(false); }

}  // namespace Ricolith
