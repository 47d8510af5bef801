#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace MorvaneSDK::RemoteConfig {
class RemoteGameConfig;
}

namespace MorvaneSDK::App {

// One skin scene the app object can load.
struct SkinDesc {
    std::string id;
    std::string sceneName;
};

// The SDK's application object, a scene component: waits, each time for a bounded stretch of
// game time polled once per frame, for the user's consent and then for remote configuration,
// initialises the game-config asset and the event tracker, and, when it starts in the build's
// first scene, loads the skin scene named by the remote "skin_name" and sends GameLoaded.
// The first copy to wake is the instance and is kept across scene loads; a later copy
// deactivates and destroys its own object. Main thread only.
class MorvaneApp final : public Engine::Component {
public:
    static constexpr const char* DEFAULT_SKIN_NAME = "default";

    // The instance; nullptr before one has woken or after it is gone.
    static MorvaneApp* instance() { return _instance.Get(); }

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

    // Scene data.
    RemoteConfig::RemoteGameConfig* remoteGameConfig = nullptr;
    // Used only inside the engine's editor, which the desktop player never is.
    std::string forcedSkin = DEFAULT_SKIN_NAME;
    // Seconds of game time.
    float maxConsentWaitTime = 5.0f;
    float maxRemoteConfigWaitTime = 5.0f;
    std::vector<SkinDesc> skins;

    // Seconds of game time spent in the current wait.
    float ElapsedLoadingTime() const { return elapsedLoadingTime; }
    // The scene the routine started loading; empty while none.
    const std::string& LoadingSceneName() const { return loadingSceneName_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AwakeSingleton();
    Engine::Routine Initialize();
    std::string SkinName();

    static inline Engine::Handle<MorvaneApp> _instance;
    std::optional<RemoteConfig::FirebaseRemoteCachedValue<std::string>> usedSkin;
    float elapsedLoadingTime = 0.0f;
    std::string loadingSceneName_;
};

}  // namespace MorvaneSDK::App
