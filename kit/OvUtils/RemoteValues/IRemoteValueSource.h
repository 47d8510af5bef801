#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace OvKit {

// What the kit's services read of remote configuration. The remote-configuration service
// installs itself as the source (RemoteValues::SetSource); main thread only.
class IRemoteValueSource {
public:
    virtual ~IRemoteValueSource() = default;
    // This run's first fetch has been activated; never goes back to false.
    virtual bool IsUpdated() const = 0;
    // Changes with every activated fetch.
    virtual std::int64_t FetchStamp() const = 0;
    // The fetched text of the key; empty while the key has only its default.
    virtual std::optional<std::string> FetchedText(const std::string& key) const = 0;
    // The app-services SDK has finished its start-up.
    virtual bool IsServicesReady() const = 0;
};

}  // namespace OvKit
