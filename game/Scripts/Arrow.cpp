/*
 * Decides in every Update whether the aim arrow shows: mouse button 0 is held, the pointer allows
 * a shot, no sequential shooting runs and no ball is in flight. Without a Pointer the result is
 * false, but a missing ShootHandler or BallsController blocks nothing.
 */
#include "game/Scripts/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/ShootHandler.h"

namespace Ricolith {

Arrow::Arrow() { instance = this; }
Arrow::~Arrow() {
    if (instance == this) instance = nullptr;
}

void Arrow::Update() {
    const bool shooting = ShootHandler::instance && ShootHandler::instance->IsShootingSequentially;
    const bool inFlight = BallsController::instance && BallsController::instance->HasActiveBalls();
    isShowing = Engine::Input::GetMouseButton(0) && Pointer::instance && Pointer::instance->isShotAllowed() && !shooting &&
                !inFlight;
    if (isActive) isActive->Value(isShowing);
    if (_arrowTransform && _arrowTransform->gameObject().ActiveSelf() != isShowing)
        _arrowTransform->gameObject().SetActive(isShowing);
}

}  // namespace Ricolith
