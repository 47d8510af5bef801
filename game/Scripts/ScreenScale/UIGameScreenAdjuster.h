#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class RectTransform;
}

namespace Ricolith {

// Places the in-game screen's top bar, bottom bar and play-field background between the play
// field's top and bottom edges, again after every scaling pass and once the field is measured.
// Its own object becomes a safe-area rectangle at its first frame.
class UIGameScreenAdjuster final : public Engine::Component {
public:
    // Next frame.
    void Set();
    void _Set();

    // Scene data; offsets in canvas units.
    Engine::RectTransform* top = nullptr;
    Engine::RectTransform* bottom = nullptr;
    Engine::RectTransform* bg = nullptr;
    float bgOffsetTop = 0.0f;
    float bgOffsetBottom = 0.0f;
    GameEvent* _gameBoundsReady = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace Ricolith
