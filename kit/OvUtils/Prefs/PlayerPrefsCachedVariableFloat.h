#pragma once

#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableFloat.h"

namespace Kindral::Utils::Prefs {
using PlayerPrefsCachedVariableFloat = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableFloat;
}  // namespace Kindral::Utils::Prefs
