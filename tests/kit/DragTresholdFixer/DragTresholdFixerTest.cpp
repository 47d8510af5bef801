/*
 * Checks how a drag threshold is scaled to the screen density and when the service applies it. The
 * arithmetic is tested alone through a table. The second test then runs an engine with two scenes
 * that build their own event system, plus one object kept across loads, and reads the thresholds
 * before the start, after a frame and after each load.
 */
#include "kit/DragTresholdFixer/DragTresholdFixer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::DragTresholdFixer;

TEST(DragTresholdFixer, ScalesTheThresholdWithTheDensityNeverBelowTheOldOne) {
    // The expected value is old * dpi / 160 with the fraction cut off, held between the old value
    // and the largest int. So 10 at 420 gives 26.25 and thus 26, 10 at 120 gives 7.5 and stays 10,
    // and 2000000000 at 640 would be 8000000000 and stops at 2147483647.
    const struct {
        int old;
        float dpi;
        int scaled;
    } cases[] = {{10, 420.0f, 26}, {10, 120.0f, 10}, {10, 160.0f, 10}, {10, 480.0f, 30},
                 {7, 161.0f, 7},   {10, 0.0f, 10},   {0, 640.0f, 0},    {2000000000, 640.0f, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(DragTresholdFixer::ScaledThreshold(c.old, c.dpi), c.scaled) << c.old << " at " << c.dpi;
}

Engine::EventSystem& EventSystemOf(Engine::Scene& scene) {
    for (Engine::GameObject* o : scene.RootObjects())
        if (auto* es = o->GetComponent<Engine::EventSystem>()) return *es;
    ADD_FAILURE() << "no event system in " << scene.Name();
    static Engine::EventSystem* none = nullptr;
    return *none;
}

// Each event-system object is adjusted once: a kept one stays as it is across loads, and every
// freshly built scene's own is adjusted, also when the same scene is loaded again.
TEST(DragTresholdFixer, AdjustsEachEventSystemObjectOnceInEverySceneLoadedAfterItsStart) {
    Engine::Screen::SetDpi(420.0f);
    Testing::EngineHarness h;
    Testing::KitState kit;
    auto build = [](Engine::Scene& s) { s.CreateObject("EventSystem").AddComponent<Engine::EventSystem>(); };
    h.Runtime().Scenes().Register("A", build);
    h.Runtime().Scenes().Register("B", build);
    h.Runtime().Scenes().LoadScene("A");
    Engine::GameObject& kept = h.Scene().CreateObject("KeptEventSystem");
    kept.AddComponent<Engine::EventSystem>();
    Engine::DontDestroyOnLoad(kept);

    DragTresholdFixer::InitializeService();
    EXPECT_EQ(EventSystemOf(h.Scene()).PixelDragThreshold(), 10) << "nothing before its start";
    h.Step();
    EXPECT_EQ(EventSystemOf(h.Scene()).PixelDragThreshold(), 26);
    auto* keptSystem = kept.GetComponent<Engine::EventSystem>();
    EXPECT_EQ(keptSystem->PixelDragThreshold(), 26);
    // A second pass by hand must skip objects already done: scaling 26 again would give 68.
    DragTresholdFixer::instance()->ScaleAll();
    EXPECT_EQ(keptSystem->PixelDragThreshold(), 26);

    for (const char* scene : {"B", "A"}) {
        h.Runtime().Scenes().LoadScene(scene);
        EXPECT_EQ(h.Scene().Name(), scene);
        // Read before any frame is stepped, so the adjustment has to be done by the time LoadScene
        // returns.
        EXPECT_EQ(EventSystemOf(h.Scene()).PixelDragThreshold(), 26) << scene;
        EXPECT_EQ(keptSystem->PixelDragThreshold(), 26) << "kept across the load of " << scene;
        h.Step();
    }
}

}  // namespace
