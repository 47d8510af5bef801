/*
 * Every pass goes through ScaleAll, either straight from Start or delayed through PassLater. It
 * walks the active scene's cameras first and its canvas scalers second, passes over marked
 * objects, and changes those not yet in _listScaled. That list is what keeps repeated passes from
 * scaling an object twice. Listeners of onScaled hear of each pass, even one that changed nothing.
 */
#include "game/Scripts/ScreenScale/ScreenScaler.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Scripts/ScreenScale/ScreenScalerIgnore.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"

namespace Ricolith {

namespace {
// The camera that a canvas scaler is fitted for.
Engine::Camera* ReferenceCamera() {
    Engine::Camera* main = Engine::Camera::Main();
    if (!main) return nullptr;
    const Engine::Transform* parent = main->transform().Parent();
    if (!parent) return main;
    std::string name = parent->gameObject().Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // While the main camera's parent has this text in its lower-cased name, the first other active
    // camera of the scene stands in; without one, the main camera is used after all.
    if (name.find("morvanelogo") == std::string::npos) return main;
    for (Engine::Camera* c : ScreenScaler::GetAllObjects<Engine::Camera>())
        if (c != main && c->IsActiveAndEnabled()) return c;
    return main;
}
}  // namespace

Engine::MulticastEvent<>& ScreenScaler::onScaled() {
    static Engine::MulticastEvent<> event;
    return event;
}

void ScreenScaler::Awake() {
    // A duplicate removes its whole object. Start and Update test instance again, so a duplicate
    // that still gets called does nothing.
    if (instance && instance != this) {
        Engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(gameObject());
}

void ScreenScaler::Start() {
    if (instance != this) return;
    Engine::Runtime::Current().Scenes().AddSceneLoaded(Engine::Delegate<void(Engine::Scene&)>::Bind<&ScreenScaler::OnSceneLoaded>(this));
    subscribed_ = true;
    ScaleAll();
    PassLater(0.3f);
}

void ScreenScaler::OnDestroy() {
    // A duplicate never subscribed, so it has nothing to remove.
    if (subscribed_)
        Engine::Runtime::Current().Scenes().RemoveSceneLoaded(
            Engine::Delegate<void(Engine::Scene&)>::Bind<&ScreenScaler::OnSceneLoaded>(this));
    if (instance == this) instance = nullptr;
}

void ScreenScaler::OnSceneLoaded(Engine::Scene&) { PassLater(0.2f); }

void ScreenScaler::PassLater(float delay) {
    // The component may be destroyed before the delay ends, so the callback holds a handle and
    // does nothing once that is empty.
    Engine::Handle<ScreenScaler> self(this);
    OvKit::Coroutines::ActionDelayed(
        [self] {
            if (ScreenScaler* s = self.Get()) s->ScaleAll();
        },
        delay);
}

void ScreenScaler::Update() {
    if (instance != this) return;
    timer -= static_cast<float>(Engine::Time::UnscaledDeltaTime());
    if (timer > 0.0f) return;
    Engine::Camera* main = Engine::Camera::Main();
    // cam starts empty, so the first check that finds a main camera schedules a pass too.
    if (main != cam.Get()) PassLater(0.1f);
    cam = main;
    timer = 0.2f;
}

bool ScreenScaler::IsScaled(const Engine::GameObject& object) {
    // Handles of destroyed objects go first, which keeps the list from growing over scene loads.
    std::erase_if(_listScaled, [](const Engine::Handle<Engine::GameObject>& h) { return !h; });
    return std::any_of(_listScaled.begin(), _listScaled.end(),
                       [&](const Engine::Handle<Engine::GameObject>& h) { return h.Get() == &object; });
}

void ScreenScaler::ScaleAll() {
    for (Engine::Camera* c : GetAllObjects<Engine::Camera>())
        if (!c->gameObject().GetComponent<ScreenScalerIgnore>()) ScaleCamera(*c);
    for (Engine::CanvasScaler* s : GetAllObjects<Engine::CanvasScaler>())
        if (!s->gameObject().GetComponent<ScreenScalerIgnore>()) FitToAspectRatio(*s);
    onScaled().Invoke();
}

void ScreenScaler::ScaleCamera(Engine::Camera& camera) {
    if (IsScaled(camera.gameObject())) return;
    const float aspect = camera.Aspect();
    // A screen that is wide enough leaves the object unlisted, so later passes test it again.
    if (aspect >= aspectRatioOriginal) return;
    // The visible width is proportional to size × aspect, and this keeps the design's width: size
    // 5 at aspect 0.45 becomes 5 × 0.5625 / 0.45 = 6.25. Repeating it would enlarge the view
    // again, hence the list.
    camera.SetOrthographicSize(camera.OrthographicSize() * aspectRatioOriginal / aspect);
    _listScaled.emplace_back(&camera.gameObject());
}

void ScreenScaler::FitToAspectRatio(Engine::CanvasScaler& canvasScaler) {
    Engine::Camera* reference = ReferenceCamera();
    if (!reference || IsScaled(canvasScaler.gameObject())) return;
    const float aspect = reference->Aspect();
    if (aspect >= aspectRatioOriginal) return;
    // A lower match leans towards the canvas width: 0.5 at aspect 0.45 becomes 0.45 × 0.5 / 0.5625
    // = 0.4, while 0 stays 0.
    canvasScaler.SetMatchWidthOrHeight(aspect * canvasScaler.MatchWidthOrHeight() / aspectRatioOriginal);
    _listScaled.emplace_back(&canvasScaler.gameObject());
}

}  // namespace Ricolith
