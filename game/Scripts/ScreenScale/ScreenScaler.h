#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {
class Camera;
class CanvasScaler;
}  // namespace Engine

namespace Ricolith {

// Kept across scene loads: widens every orthographic camera and canvas scaler of the active
// scene on screens narrower than the 9:16 design (once per object), and raises onScaled after
// every pass. Passes run at its first frame and 0.3 s later, 0.2 s after every scene load and
// 0.1 s after the main camera changes (game seconds; the camera check counts unscaled time).
class ScreenScaler final : public Engine::Component {
public:
    static inline ScreenScaler* instance = nullptr;
    static Engine::MulticastEvent<>& onScaled();

    void ScaleAll();
    template <class T>
    static std::vector<T*> GetAllObjects();

    float aspectRatioOriginal = 0.5625f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ScaleCamera(Engine::Camera& camera);
    void FitToAspectRatio(Engine::CanvasScaler& canvasScaler);
    bool IsScaled(const Engine::GameObject& object);
    void OnSceneLoaded(Engine::Scene& scene);
    void PassLater(float delay);

    Engine::Handle<Engine::Camera> cam;
    // Seconds of unscaled time to the next main-camera check.
    float timer = 0.2f;
    std::vector<Engine::Handle<Engine::GameObject>> _listScaled;
    bool subscribed_ = false;
};

template <class T>
std::vector<T*> ScreenScaler::GetAllObjects() {
    std::vector<T*> out;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return out;
    for (Engine::GameObject* root : runtime->ActiveScene().RootObjects())
        for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
    return out;
}

}  // namespace Ricolith
