/*
 * Runs the start-up sequence as a routine that gives way to the engine once per frame while it
 * waits. Awake settles which copy is the instance, and Start lets that copy alone run Initialize,
 * so a duplicate neither waits nor initialises anything. Both waits end on a timeout as well as on
 * success, so the steps after them must cope with missing consent or configuration.
 */
#include "sdk/App/MorvaneApp.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "sdk/Analytics/ConsentBridge.h"
#include "sdk/Analytics/MorvaneEventTracker.h"
#include "sdk/RemoteConfig/RemoteConfigSource.h"
#include "sdk/RemoteConfig/RemoteGameConfig.h"
#include "sdk/Runtime/Collections/Extentions/ArrayExtensions.h"

namespace MorvaneSDK::App {
namespace {

// The desktop player is never the engine's editor.
constexpr bool RunsInEditor = false;

// The source is looked up at each poll, so one installed during the wait is noticed; with none,
// the wait runs to its limit.
bool IsRemoteConfigUpdated() {
    const RemoteConfig::IRemoteConfigSource* source = RemoteConfig::RemoteConfigSource::Current();
    return source && source->IsRemoteConfigUpdated();
}

}  // namespace

void MorvaneApp::Log(const std::string& message) { Engine::Log::Info("[MorvaneApp] " + message); }
void MorvaneApp::LogError(const std::string& message) { Engine::Log::Error("[MorvaneApp] " + message); }

void MorvaneApp::Awake() {
    if (MorvaneApp* existing = _instance.Get(); existing && existing != this) {
        gameObject().SetActive(false);
        Engine::Destroy(&gameObject());
        return;
    }
    _instance = this;
    Engine::DontDestroyOnLoad(gameObject());
    AwakeSingleton();
}

void MorvaneApp::AwakeSingleton() { usedSkin.emplace("skin_name", DEFAULT_SKIN_NAME); }

void MorvaneApp::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the handle of the copy that stays.
    if (_instance.Is(this)) _instance.Reset();
}

void MorvaneApp::Start() {
    if (!_instance.Is(this)) return;
    StartRoutine(Initialize());
}

std::string MorvaneApp::SkinName() {
    if (RunsInEditor && forcedSkin != DEFAULT_SKIN_NAME) return forcedSkin;
    return usedSkin ? usedSkin->Value() : std::string(DEFAULT_SKIN_NAME);
}

Engine::Routine MorvaneApp::Initialize() {
    elapsedLoadingTime = 0.0f;
    // The condition is tested before the first pause, so consent already given costs no frame.
    // With a limit of 5 seconds and frames of 0.5, the tenth test ends the wait.
    while (true) {
        elapsedLoadingTime += Engine::Time::DeltaTime();
        if (Analytics::ConsentBridge::IsConsentSet() || elapsedLoadingTime >= maxConsentWaitTime) break;
        co_await Engine::NextFrame{};
    }
    elapsedLoadingTime = 0.0f;
    while (true) {
        elapsedLoadingTime += Engine::Time::DeltaTime();
        if (IsRemoteConfigUpdated() || elapsedLoadingTime >= maxRemoteConfigWaitTime) break;
        co_await Engine::NextFrame{};
    }

    // This comes after the wait because Init reads whatever the service holds at that moment. A
    // missing asset is logged and start-up goes on.
    if (remoteGameConfig) remoteGameConfig->Init();
    else LogError("no remote game-config asset is set; it is not initialised");
    Analytics::MorvaneEventTracker::Init();

    auto& scenes = Engine::Runtime::Current().Scenes();
    // The initialisation above runs in whichever scene the app starts; only the skin load is
    // limited to build index 0.
    if (scenes.ActiveScene().BuildIndex() != 0) co_return;

    const std::string skinName = SkinName();
    const SkinDesc* skin = Collections::Extensions::ArrayExtensions::FindOrNull(
        skins, [&skinName](const SkinDesc& s) { return s.id == skinName; });
    // An id that matches no skin falls back to the first in the list, so skin stays null only when
    // the list is empty.
    if (!skin && !skins.empty()) skin = &skins.front();
    if (!skin) {
        LogError("no skins to load");
        co_return;
    }
    if (!scenes.Has(skin->sceneName)) {
        LogError("the skin scene '" + skin->sceneName + "' is not in the build");
        co_return;
    }
    loadingSceneName_ = skin->sceneName;
    const std::shared_ptr<Engine::AsyncOperation> operation = scenes.LoadSceneAsync(skin->sceneName);
    while (!operation->IsDone()) co_await Engine::NextFrame{};
    Analytics::MorvaneEventTracker::GameLoaded();
}

}  // namespace MorvaneSDK::App
