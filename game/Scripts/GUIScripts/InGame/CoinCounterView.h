#pragma once

#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/CurrencyView.h"

namespace Engine {
class Text;
}

namespace Ricolith {

// The coin counter: the coin total as decimal text, following its variable while enabled.
class SpecialPointsView final : public CurrencyView {
public:
    void Init() override {}
    void UpdateSpecialPoints(int newSpecialPoints);

    // Scene data.
    Engine::Text* _coinLabel = nullptr;
    IntVariable* _onSpecialPointsChanged = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ScopedConnection pointsChanges_;
};

}  // namespace Ricolith
