#pragma once

#include "sdk/Runtime/Utils/Prefs/PlayerPrefsCachedVariableBase.h"

// The kit's family of preference-backed cached values is the same as the SDK's: one
// implementation, reachable under both names.
namespace Kindral::Utils::Prefs {
template <class T>
using PlayerPrefsCachedVariableBase = MorvaneSDK::Utils::Prefs::PlayerPrefsCachedVariableBase<T>;
}  // namespace Kindral::Utils::Prefs
