#pragma once

#include "engine/math/Vector3.h"
#include "rewards/CoinBooster/Views/KR_Abs_BoosterView.h"

namespace Engine {
class RectTransform;
}

namespace Quillane::Scripts::AddOns::PopUp::Views::Implementations {

// An arrow that bobs _moveDistance up and back, 1.5 s each way, while the state is valid.
// Stopping cancels every tween of the arrow's object and puts it back where it started.
class K_UiAnim_UpArrow final : public Kindral::KR_Abs_BoosterView {
public:
    // Scene data.
    Engine::RectTransform* _arrow = nullptr;
    float _moveDistance = 10.0f;

protected:
    void PlayImpl() override;
    void StopImpl() override;

private:
    Engine::Vector3 _startPosition;
};

}  // namespace Quillane::Scripts::AddOns::PopUp::Views::Implementations
