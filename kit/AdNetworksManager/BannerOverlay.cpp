/*
 * Builds a dark strip behind the banner and keeps its visibility in step with the banner. Start
 * launches a routine that waits for the ads manager and then calls Build once; until then _panel
 * is empty and both SetState and Update leave the screen alone. Afterwards Update checks
 * periodically and can override what SetState last set.
 */
#include "kit/AdNetworksManager/BannerOverlay.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationSdk.h"

namespace OvKit::AdNetworks {

namespace {
using Platform::AdMediation::MediationSdk;

bool IsAlways() { return AdnetworksSettings::i().settings.banner.isShowBannerOverlayAlways; }
}  // namespace

// A height of 50 at a screen density of 3 gives 150 pixels.
float BannerOverlay::BannerHeight() {
    auto& sdk = MediationSdk::Sdk();
    return sdk.GetAdaptiveBannerHeight(MediationSdk::BANNER_WIDTH) * sdk.GetScreenDensity();
}

Engine::GameObject* BannerOverlay::Panel() const { return _panel.Get(); }

void BannerOverlay::SetState(bool isShow) {
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(isShow);
}

void BannerOverlay::Start() { StartRoutine(WaitAndBuild(this)); }

Engine::Routine BannerOverlay::WaitAndBuild(BannerOverlay* self) {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    // As a named local, the predicate lives in the coroutine frame for the whole wait.
    const std::function<bool()> initialized = [] { return AdNetworksManager::Initialized(); };
    co_await Engine::WaitUntil{initialized};
    self->Build();
}

void BannerOverlay::Build() {
    // A second call would otherwise add another canvas on top of the first.
    if (_panel) return;
    Engine::GameObject& root = gameObject();
    root.SetName("[_] BannerOverlay");
    Engine::Scene& scene = root.Scene();

    Engine::GameObject& canvasObject = scene.CreateObjectWith<Engine::RectTransform>("BannerOverlayCanvas", &root.transform());
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(SORTING_ORDER);
    // One canvas unit is one screen pixel, so the strip is BannerHeight pixels tall.
    auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.0f);
    scaler.SetReferenceResolution({static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())});
    scaler.SetReferencePixelsPerUnit(100.0f);

    Engine::GameObject& strip = scene.CreateObjectWith<Engine::RectTransform>("ImageBannerOverlay", &canvasObject.transform());
    auto& rect = static_cast<Engine::RectTransform&>(strip.transform());
    // At the bottom, edge is 0, so anchors and pivot sit on the lower screen edge and the strip
    // grows upwards; otherwise edge is 1 and it hangs down from the top.
    const float edge = Platform::AdMediation::IsBottom(AdnetworksSettings::i().settings.banner.position) ? 0.0f : 1.0f;
    rect.SetAnchors({0.0f, edge}, {1.0f, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // The anchors span the full width, so an x delta of 0 means as wide as the canvas; vertically
    // they coincide, so y is the height itself.
    rect.SetSizeDelta({0.0f, BannerHeight()});
    auto& image = strip.AddComponent<Engine::Image>();
    image.SetSprite(Engine::ProceduralSprites::White());
    image.SetColor({0.0f, 0.0f, 0.0f, ALPHA});
    // Touches pass through the strip to whatever lies below it.
    image.SetRaycastTarget(false);
    _panel = &canvasObject;
}

void BannerOverlay::Update() {
    timer += Engine::Time::DeltaTime();
    if (timer < TIME_CHECK) return;
    // Reset to zero rather than reduced by TIME_CHECK, so a long frame causes one check, not
    // several.
    timer = 0.0f;
    Engine::GameObject* panel = _panel.Get();
    if (!panel) return;
    if (!IsAlways()) {
        const auto* ads = AdNetworksManager::instance();
        // A missing ads manager counts as no banner, which hides the strip.
        const bool showing = ads && ads->IsBannerShowing();
        if (panel->ActiveSelf() != showing) panel->SetActive(showing);
    } else if (!panel->ActiveSelf()) {
        // In the always-on mode a strip hidden through SetState comes back at the next check.
        panel->SetActive(true);
    }
}

}  // namespace OvKit::AdNetworks
