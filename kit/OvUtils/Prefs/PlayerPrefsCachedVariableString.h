#pragma once

#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableString.h"

namespace Kindral::Utils::Prefs {
using PlayerPrefsCachedVariableString = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableString;
}  // namespace Kindral::Utils::Prefs
