#pragma once

#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableInt.h"

namespace Kindral::Utils::Prefs {
using PlayerPrefsCachedVariableInt = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableInt;
}  // namespace Kindral::Utils::Prefs
