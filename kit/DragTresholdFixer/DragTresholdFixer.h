#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace Engine {
class EventSystem;
class GameObject;
class Scene;
}  // namespace Engine

namespace OvKit {

// Scales every UI event system's drag threshold with the screen density (a 160-dpi screen
// keeps it), once per event-system object, in every scene loaded after its start.
class DragTresholdFixer final : public SingletonMonoless<DragTresholdFixer> {
    friend class OvKit::SingletonMonoless<DragTresholdFixer>;

public:
    void ScaleAll();
    void FixDrag(Engine::EventSystem& es);
    // Forgets objects that no longer exist on the way.
    bool isFixed(const Engine::GameObject& object);
    void OnSceneLoaded(Engine::Scene& scene);

    // Whole pixels: the larger of the old threshold and old × dpi / 160 truncated; a screen
    // that reports no dpi keeps the old one.
    static int ScaledThreshold(int oldThreshold, float dpi);

protected:
    void Awake() override;
    void Start() override;

private:
    DragTresholdFixer() = default;

    std::vector<Engine::Handle<Engine::GameObject>> _listFixed;
};

}  // namespace OvKit
