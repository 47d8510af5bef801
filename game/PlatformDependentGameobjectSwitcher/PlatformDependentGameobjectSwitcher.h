#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Ricolith {

// Shows the Android object and hides the iOS one (this build is never iOS). Nothing happens when
// both are the same object (both unset included); an unset one stands for this object.
class PlatformDependentGameobjectSwitcher final : public Engine::Component {
public:
    static bool IsIos() { return false; }
    void Set();

    Engine::GameObject* objAndroid = nullptr;
    Engine::GameObject* objIos = nullptr;

protected:
    void Awake() override;
};

}  // namespace Ricolith
