/*
 * Defines the bindable event with a SkinParametersRef payload that ShopItemVariable uses.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "game/Scripts/Settings/SkinParameters.h"

namespace Ricolith {

class ShopItemEvent : public Engine::BindableEvent<SkinParametersRef> {};

}  // namespace Ricolith
