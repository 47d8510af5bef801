/*
 * Runs the start of the game as one coroutine, from the wait for remote settings to the activation
 * of the gameplay scene. Awake prepares the remote skin value, Start launches Boot, and Boot asks
 * for the skin id only after its wait, so that a value that has just arrived can count. Progress
 * and status go out through shared variables, which the loading screen listens to.
 */
#include "game/Scripts/Preloader/Preloader.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "game/Scripts/GUIScripts/GameAnalytics.h"
#include "game/Scripts/Settings/SkinSettings.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"

namespace Ricolith {

// Upper bounds are exclusive and tested in rising order, so 0.3 gives under_0.5s and 2.0 gives
// over_2s.
std::string Preloader::LoadTimeBucket(float seconds) {
    if (seconds < 0.3f) return "under_0.3s";
    if (seconds < 0.5f) return "under_0.5s";
    if (seconds < 1.0f) return "under_1s";
    if (seconds < 2.0f) return "under_2s";
    return "over_2s";
}

void Preloader::Awake() {
    if (_skinSettings) usedSkinRemoteValue.emplace(_skinSettings->RemoteSkinKey(), _skinSettings->SkinDefaultValue());
}

// A forced skin wins over the remote value, and the default also serves when Awake has not created
// that value; without settings the id is 0.
int Preloader::SkinId() {
    if (!_skinSettings) return 0;
    if (_skinSettings->UseForcedSkin() || !usedSkinRemoteValue) return _skinSettings->SkinDefaultValue();
    return usedSkinRemoteValue->Value();
}

void Preloader::Start() { StartRoutine(Boot()); }

void Preloader::SetProgress(float progress) {
    if (_sceneLoadProgress) _sceneLoadProgress->Value(progress);
}

void Preloader::SetStatus(const std::string& text) {
    if (_sceneLoadProgressInformation) _sceneLoadProgressInformation->Value(text);
}

Engine::Routine Preloader::Boot() {
    GameAnalytics::CustomEvent("GameLoad");
    float elapsed = 0.0f;
    SetStatus(UpdatingText);
    while (true) {
        // The frame time is added before the test, so a configuration that is already there still
        // counts one frame. A wait of 2.5 s shows as 2.5 / 5 = 0.5.
        elapsed += static_cast<float>(Engine::Time::DeltaTime());
        SetProgress(std::clamp(elapsed / MaxRemoteConfigWait, 0.0f, 1.0f));
        if (OvKit::FirebaseRemoteConfigController::IsUpdated || elapsed >= MaxRemoteConfigWait) break;
        co_await Engine::NextFrame{};
    }
    GameAnalytics::Init();
    GameAnalytics::CustomEvent("FirebaseLoadTime_" + LoadTimeBucket(elapsed));

    const int skinId = SkinId();
    const SkinDescription* description = _skinSettings ? _skinSettings->SceneFor(skinId) : nullptr;
    std::shared_ptr<Engine::AsyncOperation> operation;
    auto& scenes = Engine::Runtime::Current().Scenes();
    if (description && scenes.Has(description->sceneName)) operation = scenes.LoadSceneAsync(description->sceneName);
    if (_activeSkinId) _activeSkinId->Value(skinId);
    if (!operation) {
        // Nothing to play: say so and end the program with a failure rather than idle on the boot screen.
        Engine::Log::Error("Preloader: no gameplay scene to load for variant {} (scene '{}'); the game cannot start", skinId,
                           description ? description->sceneName : std::string());
        Engine::Application::Quit(1);
        co_return;
    }

    SetProgress(0.0f);
    SetStatus(LoadingText);
    // The boot scene, and this routine with it, goes when the loaded scene activates: the end
    // is reported by the operation itself.
    auto* progress = _sceneLoadProgress;
    // The lambda therefore holds the variable and not this, which would dangle.
    operation->OnCompleted([progress] {
        GameAnalytics::CustomEvent("GameLoadEnded");
        if (progress) progress->Value(1.0f);
    });
    while (!operation->IsDone()) {
        SetProgress(operation->Progress());
        co_await Engine::NextFrame{};
    }
}

}  // namespace Ricolith
