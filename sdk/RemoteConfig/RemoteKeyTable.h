#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "sdk/RemoteConfig/RemoteKind.h"

namespace MorvaneSDK::RemoteConfig {

// One remote-configuration key that the system reads, with the kind its readers use.
struct RemoteKey {
    std::string_view key;
    RemoteKind kind;
    // The code default as text; empty when it comes from a settings object or an asset.
    std::optional<std::string_view> codeDefault;
    // The key names a family: the key followed by an ad unit id or an ad type.
    bool isPrefix = false;
};

// Every remote key of the system whose name is fixed in code. Keys named by settings data (the
// ad-break popup's remote fields, custom interval keys, the game-config asset's descriptor lists)
// are not here.
class RemoteKeyTable {
public:
    static std::span<const RemoteKey> All();
    // An exact entry first, else the longest family whose name starts the key.
    static const RemoteKey* Find(std::string_view key);
    static std::optional<RemoteKind> KindOf(std::string_view key);
};

}  // namespace MorvaneSDK::RemoteConfig
