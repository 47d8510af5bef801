/*
 * Adds a frame's share of turn to the element's local rotation; without a RectTransform the update
 * does nothing.
 */
#include "kit/SafeZoneMover/UIRotate.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace OvKit {

void UIRotate::Awake() { rect = dynamic_cast<Engine::RectTransform*>(&transform()); }

void UIRotate::Update() {
    if (rect) rect->SetLocalRotation(rect->LocalRotation() + speed * Engine::Time::UnscaledDeltaTime());
}

}  // namespace OvKit
