#pragma once

#include "engine/core/Delegate.h"
#include "sdk/Runtime/Utils/IDisposable.h"

namespace Engine {
class GameObject;
}

namespace MorvaneSDK::Utils {

// A component that a GameObjectPool hands out and takes back. A component implements
// gameObject() by answering Component::gameObject().
class IPoolable : public IDisposable {
public:
    // The pool's return call, to be called with this object when it is done.
    virtual void AttachPool(Engine::Delegate<void(IPoolable*)> returnAction) = 0;
    virtual void ResetToDefaults() = 0;
    virtual Engine::GameObject& gameObject() const = 0;
};

}  // namespace MorvaneSDK::Utils
