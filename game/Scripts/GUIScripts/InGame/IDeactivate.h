#pragma once

namespace Ricolith {

// A plain handler told by its owner when the owner is hidden.
class IDeactivate {
public:
    virtual ~IDeactivate() = default;
    virtual void OnDeactivated() = 0;
};

}  // namespace Ricolith
