#pragma once

namespace Ricolith {

// A plain handler told by its owner when the owner is shown.
class IActivate {
public:
    virtual ~IActivate() = default;
    virtual void OnActivated() = 0;
};

}  // namespace Ricolith
