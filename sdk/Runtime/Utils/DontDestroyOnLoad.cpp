/*
 * Passes the component's own object to the engine on Awake.
 */
#include "sdk/Runtime/Utils/DontDestroyOnLoad.h"

#include "engine/core/Runtime.h"

namespace MorvaneSDK::Utils {

void DontDestroyOnLoad::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

}  // namespace MorvaneSDK::Utils
