#pragma once

namespace MorvaneSDK::RemoteConfig {

// The kind in which a remote key is read, and in which its "_cached" entry is kept (a bool as
// the int 1 or 0).
enum class RemoteKind { Bool, Int, Float, String };

}  // namespace MorvaneSDK::RemoteConfig
