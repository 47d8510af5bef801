#pragma once

namespace Ricolith {

// A plain handler object ticked by the scene component that owns it.
class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;
    virtual void OnUpdate() = 0;
};

}  // namespace Ricolith
