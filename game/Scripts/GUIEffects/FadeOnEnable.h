#pragma once

#include "engine/core/Component.h"
#include "engine/routines/RoutineRunner.h"

namespace Engine {
class CanvasGroup;
}

namespace Ricolith {

// Fades its canvas group in over 0.2 s of unscaled time whenever it is enabled (so also under
// a stopped game clock).
class FadeOnEnable final : public Engine::Component {
public:
    static constexpr float Duration = 0.2f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Fade();

    Engine::CanvasGroup* _cg = nullptr;
    Engine::RoutineHandle _routine;
};

}  // namespace Ricolith
