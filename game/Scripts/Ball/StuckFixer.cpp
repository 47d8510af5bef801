/*
 * Breaks up chains of bound hits by asking the rows generator for a bounce pickup. ChainHit
 * compares the heights of two hits, while TrySpawnBounce applies the time gap and the hit limit;
 * the caller keeps the count.
 */
#include "game/Scripts/Ball/StuckFixer.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/Scripts/RowsGenerator.h"

namespace Ricolith {

StuckFixer::StuckFixer() {
    instance = this;
    DisableFrameCalls();
}
StuckFixer::~StuckFixer() {
    if (instance == this) instance = nullptr;
}

bool StuckFixer::ChainHit(float prevPosition, float positionY) const {
    return std::fabs(prevPosition - positionY) < _heightdifference;
}

bool StuckFixer::TrySpawnBounce(int boundOnlyHits, float curHitY) {
    if (Engine::Time::GameTime() < _lastBouncerCreatedTime + BounceCreatingThreshold) return false;
    // With the default limit of 3, the fourth hit is the first that can spawn.
    if (boundOnlyHits <= _maxOnlyBoundHits) return false;
    CreateBouncerAtCenterScreen(curHitY);
    return true;
}

void StuckFixer::CreateBouncerAtCenterScreen(float y) {
    _lastBouncerCreatedTime = Engine::Time::GameTime();
    if (Scripts::RowsGenerator::instance) Scripts::RowsGenerator::instance->SpawnBounceBonusAtCenterX(y);
}

}  // namespace Ricolith
