#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// The legacy anti-stuck rule: a chain of wall hits at about the same height spawns a bounce
// pickup in mid-field, at most one every BounceCreatingThreshold seconds of game time.
class StuckFixer final : public Engine::Component {
public:
    static inline StuckFixer* instance = nullptr;
    static constexpr float BounceCreatingThreshold = 3.0f;

    StuckFixer();
    ~StuckFixer() override;

    bool ChainHit(float prevPosition, float positionY) const;
    bool TrySpawnBounce(int boundOnlyHits, float curHitY);
    void CreateBouncerAtCenterScreen(float y);

    // Scene data.
    float _heightdifference = 0.5f;
    int _maxOnlyBoundHits = 3;

private:
    // Seconds of game time.
    double _lastBouncerCreatedTime = 0.0;
};

}  // namespace Ricolith
