#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"
#include "sdk/Runtime/Variables/FloatVariable.h"
#include "sdk/Runtime/Variables/StringVariable.h"

namespace Ricolith {

class SkinSettings;

// The boot sequence: gives remote configuration up to MaxRemoteConfigWait seconds of game time
// to arrive (polled once per frame), starts the analytics tracker, reports how long the wait
// took, and loads the gameplay scene of the configured variant asynchronously, writing the
// progress and status text for the loading screen.
class Preloader final : public Engine::Component {
public:
    static constexpr float MaxRemoteConfigWait = 5.0f;
    static constexpr const char* UpdatingText = "(1/2) Updating game data...";
    static constexpr const char* LoadingText = "(2/2) Loading level...";

    // The analytics bucket of a wait of this many seconds.
    static std::string LoadTimeBucket(float seconds);
    int SkinId();

    // Scene data.
    SkinSettings* _skinSettings = nullptr;
    MorvaneSDK::Variables::FloatVariable* _sceneLoadProgress = nullptr;
    MorvaneSDK::Variables::StringVariable* _sceneLoadProgressInformation = nullptr;
    IntVariable* _activeSkinId = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine Boot();
    void SetProgress(float progress);
    void SetStatus(const std::string& text);

    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int>> usedSkinRemoteValue;
};

}  // namespace Ricolith
