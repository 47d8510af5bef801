#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Engine {
class GameObject;
}

namespace Ricolith {

// Shows either the one-more-chance countdown or its continue button, by the remote bool
// "one_more_chance_is_button" (false: the countdown); set on the first frame and once more when
// remote configuration arrives.
class OneMoreChanseABTest final : public Engine::Component {
public:
    static constexpr const char* RemoteKey = "one_more_chance_is_button";

    void Set();

    // Scene data.
    Engine::GameObject* objCounter = nullptr;
    Engine::GameObject* objButton = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> IsOneMoreChanceContinueButton;
};

}  // namespace Ricolith
