#pragma once

namespace MorvaneSDK::Utils {

// The framework's own disposal interface.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace MorvaneSDK::Utils
