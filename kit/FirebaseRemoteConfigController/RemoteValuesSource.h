#pragma once

#include "kit/OvUtils/RemoteValues/IRemoteValueSource.h"

namespace OvKit {

// Feeds the kit's RemoteValues from the remote-configuration service and the app-services start-up.
class RemoteValuesSource final : public IRemoteValueSource {
public:
    // Makes this the kit's source.
    void Install();

    bool IsUpdated() const override;
    bool IsServicesReady() const override;
};

}  // namespace OvKit
