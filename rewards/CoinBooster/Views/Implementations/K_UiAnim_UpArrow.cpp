/*
 * Bobs an arrow with an endless vertical tween and returns it to its starting place on stop.
 */
#include "rewards/CoinBooster/Views/Implementations/K_UiAnim_UpArrow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "rewards/Base/Animations/KRTweens.h"

namespace Quillane::Scripts::AddOns::PopUp::Views::Implementations {

void K_UiAnim_UpArrow::PlayImpl() {
    if (!_arrow) return;
    // Read at each start, so the bob follows an arrow that was moved in between; from y 50 with a
    // distance of 10 it swings between 50 and 60.
    _startPosition = _arrow->LocalPosition();
    Engine::Tween::LocalMoveY(*_arrow, _startPosition.y + _moveDistance, DefaultAnimation)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetUpdate(Kindral::Animations::TweensUnscaled);
}

void K_UiAnim_UpArrow::StopImpl() {
    if (!_arrow) return;
    Engine::Tween::KillOn(_arrow->gameObject());
    // A tween can be killed in mid-swing; without this reset the next start would take that point
    // as its base and the arrow would drift.
    _arrow->SetLocalPosition(_startPosition);
}

}  // namespace Quillane::Scripts::AddOns::PopUp::Views::Implementations
