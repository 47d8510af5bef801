#pragma once

#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableBool.h"

namespace Kindral::Utils::Prefs {
using PlayerPrefsCachedVariableBool = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableBool;
}  // namespace Kindral::Utils::Prefs
