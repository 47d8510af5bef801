/*
 * Registers itself as the shared instance and copies its box collider's bounds once in Start;
 * without one, boundSize keeps its default.
 */
#include "game/Scripts/BottomBound.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Ricolith {

BottomBound::BottomBound() { instance = this; }
BottomBound::~BottomBound() {
    if (instance == this) instance = nullptr;
}

void BottomBound::Start() {
    if (auto* box = GetComponent<Engine::BoxCollider2D>()) boundSize = box->Bounds();
}

}  // namespace Ricolith
