/*
 * Forwards a call to the assigned event, or does nothing without one.
 */
#include "sdk/Runtime/Events/GameEvents/GameEventTrigger.h"

namespace MorvaneSDK {

void GameEventTrigger::Raise() {
    if (ev) ev->Raise();
}

}  // namespace MorvaneSDK
