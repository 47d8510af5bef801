/*
 * Builds the first scene: a camera, a screen scaler, a canvas with title and loading bar, and the
 * preloader. RegisterGameStart registers this scene beside the game's other scenes and returns its
 * name for the caller to start with. The window and the preloader hold no pointer to each other;
 * both are given the same two shared variables, one for the progress and one for the status text.
 * Canvas and preloader are built switched off and turned on at the end, when everything is wired.
 */
#include "game/Scenes/BootScene.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/ScreenWidgets.h"
#include "game/Scripts/Preloader/Preloader.h"
#include "game/Scripts/Preloader/PreloaderWindow.h"
#include "game/Scripts/ScreenScale/CanvasTabletScale.h"
#include "game/Scripts/ScreenScale/ScreenScaler.h"

namespace Ricolith {

namespace W = Widgets;
namespace P = Widgets::Palette;
using Engine::GameObject;
using Engine::RectTransform;

std::string RegisterGameStart(Engine::Runtime& runtime) {
    RegisterGameScenes(runtime);
    runtime.Scenes().Register(BootSceneName, [](Engine::Scene& scene) { BuildBootScene(scene); });
    return BootSceneName;
}

void BuildBootScene(Engine::Scene& scene) {
    const GameAssets& a = GameAssets::Get();
    // Looked up by name, so other code that asks for the same name and type shares this variable.
    auto& progress = Engine::Assets::Get<MorvaneSDK::Variables::FloatVariable>("sceneLoadProgress");
    auto& status = Engine::Assets::Get<MorvaneSDK::Variables::StringVariable>("sceneLoadProgressInformation");

    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(Engine::Color::FromHex(0x0B0D1C));

    GameObject& scalerObject = scene.CreateObject("ScreenScaler");
    scalerObject.AddComponent<ScreenScaler>();

    GameObject& canvasObject = scene.CreateObjectWith<RectTransform>("PreloaderCanvas");
    // Off while it is being built: PreloaderWindow is added near the end and must have its slider,
    // label and variables before it starts.
    canvasObject.SetActive(false);
    Engine::AddOverlayCanvas(canvasObject, {.receivesPointer = false});
    canvasObject.AddComponent<CanvasTabletScale>();
    auto* root = static_cast<RectTransform*>(&canvasObject.transform());

    Engine::Text& title = W::Label(scene, "Title", root, "RICOLITH", 132, P::Text);
    W::Place(W::AsRect(title.transform()), {0.5f, 0.62f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 170.0f});
    const Engine::Color balls[] = {P::Gold, P::Red, P::Violet, P::Blue, P::Green};
    for (int i = 0; i < 5; ++i) {
        Engine::Image& ball = W::Icon(scene, "Ball", root, Engine::SpriteShape::Circle, balls[i], 44.0f);
        // Subtracting 2 centres the five balls on the title's anchor: i = 0 to 4 gives x = -140,
        // -70, 0, 70 and 140. Another number of balls needs another middle value.
        W::Place(W::AsRect(ball.transform()), {0.5f, 0.62f}, {0.5f, 0.5f},
                 {(static_cast<float>(i) - 2.0f) * 70.0f, -140.0f}, {44.0f, 44.0f});
    }

    Engine::Image& track = W::Panel(scene, "LoadingBar", root, P::Slate, 22);
    auto& bar = W::AsRect(track.transform());
    W::Place(bar, {0.5f, 0.3f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 44.0f});
    auto& slider = bar.gameObject().AddComponent<Engine::Slider>();
    // The slider serves as a display only, so it takes no input and needs no transition between
    // states.
    slider.SetInteractable(false);
    slider.SetTransition(Engine::SelectableTransition::None);
    RectTransform& fillArea = W::Rect(scene, "FillArea", &bar);
    W::Fill(fillArea);
    Engine::Image& fill = W::Panel(scene, "Fill", &fillArea, P::Gold, 22);
    auto& fillRect = W::AsRect(fill.transform());
    W::Fill(fillRect);
    // From here the slider sizes the fill inside FillArea by its value, so the full stretch set
    // above is only the starting layout. The value is then set to 0 without notifying listeners.
    slider.SetFillRect(&fillRect);
    slider.SetValueWithoutNotify(0.0f);

    Engine::Text& label = W::Label(scene, "Status", root, "", 40, P::Muted, Engine::FontStyle::Regular);
    W::Place(W::AsRect(label.transform()), {0.5f, 0.3f}, {0.5f, 0.5f}, {0.0f, -80.0f}, {1000.0f, 60.0f});

    auto& window = canvasObject.AddComponent<PreloaderWindow>();
    window.loadingProgressSlider = &slider;
    window.loadingProgressLabel = &label;
    window.loadingProgress = &progress;
    window.loadingProgressInformation = &status;

    GameObject& preloaderObject = scene.CreateObject("Preloader");
    // Also kept off, so that the preloader cannot start before its settings and variables are
    // assigned.
    preloaderObject.SetActive(false);
    auto& preloader = preloaderObject.AddComponent<Preloader>();
    preloader._skinSettings = a.skinSettings;
    preloader._sceneLoadProgress = &progress;
    preloader._sceneLoadProgressInformation = &status;
    preloader._activeSkinId = a.activeSkinId;

    // The canvas goes first, so the window is already active when the preloader comes on.
    canvasObject.SetActive(true);
    preloaderObject.SetActive(true);
}

}  // namespace Ricolith
