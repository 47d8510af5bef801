/*
 * Negates the flag for SetActive, so true switches the object off.
 */
#include "sdk/Runtime/Extensions/GameObjectExtensions.h"

#include "engine/core/GameObject.h"

namespace MorvaneSDK::Extensions {

void GameObjectExtensions::SetInactive(bool inActive) { gameObject().SetActive(!inActive); }

}  // namespace MorvaneSDK::Extensions
