#pragma once

#include "game/Scripts/Events/ShopItemEvent.h"
#include "game/Scripts/Settings/SkinParameters.h"
#include "sdk/Runtime/Variables/BaseVariable.h"

namespace Ricolith {

// The value asset of the selected ball skin, shared by the balls, the game manager and the shop.
class ShopItemVariable : public MorvaneSDK::Variables::BaseVariable<SkinParametersRef, ShopItemEvent> {};

}  // namespace Ricolith
