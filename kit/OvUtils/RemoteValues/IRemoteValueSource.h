#pragma once

namespace OvKit {

// What the kit's readiness gates read of remote configuration and the app-services start-up. The
// remote-configuration service installs itself as the source (RemoteValues::SetSource); main
// thread only.
class IRemoteValueSource {
public:
    virtual ~IRemoteValueSource() = default;
    // This run's first fetch has been activated; never goes back to false.
    virtual bool IsUpdated() const = 0;
    // The app-services SDK has finished its start-up.
    virtual bool IsServicesReady() const = 0;
};

}  // namespace OvKit
