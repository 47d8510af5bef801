/*
 * Runs a splash screen from its first frame to the scene change on one clock of fixed frames. Two
 * coloured sprites and a logo are handed to the splash component, which swaps and blends the
 * screens' colours, fades the logo in and holds back the load of the next scene. The steps add up,
 * so each check depends on the time spent by those before it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/SplashScreen/FadingSplashScreen.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::Color;
using Ricolith::FadingSplashScreen;
using Testing::EngineHarness;

Engine::SpriteRenderer& Sprite(Engine::Scene& scene, const char* name, Color color) {
    auto& r = scene.CreateObject(name).AddComponent<Engine::SpriteRenderer>();
    r.SetSprite(Engine::ProceduralSprites::Circle(16));
    r.SetColor(color);
    return r;
}

// The marker is created by the builder of "Next", so finding it among the current root objects
// proves that the change took place.
bool NextSceneActive(EngineHarness& h) {
    for (Engine::GameObject* o : h.Scene().RootObjects())
        if (o->Name() == "NextMarker") return true;
    return false;
}

// A load ready after 1 s still waits for the 5 s minimum; the logo is opaque after the 2 s fade.
TEST(FadingSplashScreen, FadesTheLogoInAndChangesSceneOnlyAfterTheMinimumWait) {
    EngineHarness h;
    h.Runtime().Scenes().Register("Next", [](Engine::Scene& s) { s.CreateObject("NextMarker"); }, 60);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto& s1 = Sprite(h.Scene(), "Screen1", red);
    auto& s2 = Sprite(h.Scene(), "Screen2", blue);
    auto& logo = Sprite(h.Scene(), "Logo", Color::White());
    auto& splash = h.Scene().CreateObject("Splash").AddComponent<FadingSplashScreen>();
    splash.screen1 = &s1;
    splash.screen2 = &s2;
    splash.logo = &logo;
    splash.nextScene = "Next";
    h.StepFrames(2);
    EXPECT_EQ(s1.Color(), blue) << "the screens swap first";
    EXPECT_EQ(s2.Color(), red);
    EXPECT_LT(logo.Color().a, 0.05f);

    // Two frames plus 1 s make 1.03 s of the 2 s fade, so the alpha is about 0.52.
    h.StepSeconds(1.0);
    EXPECT_NEAR(logo.Color().a, 0.5f, 0.05f);
    h.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(logo.Color().a, 1.0f);
    EXPECT_EQ(s1.Color(), red) << "blended back";
    EXPECT_EQ(s2.Color(), blue);

    h.StepSeconds(2.7);  // 4.8 s: loaded long ago, still held
    EXPECT_FALSE(NextSceneActive(h));
    EXPECT_FALSE(splash.async->IsDone());
    // 5.23 s in total, past the minimum wait.
    h.StepSeconds(0.4);
    EXPECT_TRUE(NextSceneActive(h));
}

}  // namespace
