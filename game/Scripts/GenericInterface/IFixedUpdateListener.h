#pragma once

namespace Ricolith {

// A plain handler object stepped with the physics by the scene component that owns it.
class IFixedUpdateListener {
public:
    virtual ~IFixedUpdateListener() = default;
    virtual void OnFixedUpdate() = 0;
};

}  // namespace Ricolith
