/*
 * Forwards each call to the assigned event; with none assigned, nothing happens.
 */
#include "sdk/Runtime/Events/GameEvents/BoolGameEventTrigger.h"

namespace MorvaneSDK {

void BoolGameEventTrigger::RaiseTrue() {
    if (ev) ev->Raise(true);
}

void BoolGameEventTrigger::RaiseFalse() {
    if (ev) ev->Raise(false);
}

}  // namespace MorvaneSDK
