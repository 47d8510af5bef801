#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace OvKit {

// Shows the Android variant of an element and hides the other platform's, when created.
class PlatformGameObjectSwitcher final : public Engine::Component {
public:
    Engine::GameObject* objAndroid = nullptr;
    Engine::GameObject* objIos = nullptr;

protected:
    void Awake() override;
};

}  // namespace OvKit
