#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// Scales the booster icon group to fit the header's reserved area (keeping its proportions) and
// centres it there, each time the play field is announced; key 1 of a hardware keyboard fits
// again.
class FitKrBoosterButtonToAdaptiveUI final : public Engine::Component {
public:
    void FitIconGroupByScale();
    void OnGameBoundsReady();

    // Scene data.
    GameEvent* _gameBoundsReady = nullptr;
    Engine::RectTransform* _krBoosterIconGroupRoot = nullptr;
    Engine::RectTransform* _headerKrBoosterArea = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::ScopedConnection gameBoundsReady_;
};

}  // namespace Ricolith
