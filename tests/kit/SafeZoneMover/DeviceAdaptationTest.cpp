/*
 * Checks two small device components in a stepped scene: one turns its object by unscaled time,
 * the other shows one of two objects according to the platform.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "kit/SafeZoneMover/PlatformGameObjectSwitcher.h"
#include "kit/SafeZoneMover/UIRotate.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

// Clockwise on screen is a falling z rotation; unscaled time keeps it turning at time scale 0.
TEST(UIRotate, TurnsClockwiseTwentyDegreesASecondOfUnscaledTime) {
    for (const float timeScale : {1.0f, 0.0f}) {
        Testing::EngineHarness h;
        Testing::KitState kit;
        Engine::GameObject& spinner = h.Scene().CreateObjectWith<Engine::RectTransform>("Spinner");
        auto& rotate = spinner.AddComponent<OvKit::UIRotate>();
        EXPECT_FLOAT_EQ(rotate.speed, -20.0f);
        Engine::Time::SetTimeScale(timeScale);
        // Sixty frames make one second of engine time, so a speed of -20 ends at -20 degrees at
        // either time scale.
        h.StepFrames(60);
        EXPECT_NEAR(spinner.transform().LocalRotation(), -20.0f, 1e-3f) << "time scale " << timeScale;
    }
}

TEST(PlatformGameObjectSwitcher, ShowsTheAndroidVariantAndHidesTheOther) {
    Testing::EngineHarness h;
    Testing::KitState kit;
    Engine::GameObject& android = h.Scene().CreateObject("Android");
    Engine::GameObject& ios = h.Scene().CreateObject("Ios");
    android.SetActive(false);
    Engine::GameObject& holder = h.Scene().CreateObject("Switcher");
    // The component is added while its holder is inactive, so both targets are set before
    // activation makes it choose. The Android object starts hidden so that showing it is a real
    // change.
    holder.SetActive(false);
    auto& s = holder.AddComponent<OvKit::PlatformGameObjectSwitcher>();
    s.objAndroid = &android;
    s.objIos = &ios;
    holder.SetActive(true);
    EXPECT_TRUE(android.ActiveSelf());
    EXPECT_FALSE(ios.ActiveSelf());
}

}  // namespace
