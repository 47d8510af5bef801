/*
 * Checks the orthographic camera's coordinate conversions on several device profiles, and how the
 * main camera is chosen as cameras are tagged, disabled and destroyed. Expected positions are
 * worked out from the profile's pixel size, the camera's position and its orthographic size, so
 * most conversions are held against plain arithmetic and not against each other.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Engine;

void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

class CameraOnProfile : public ::testing::TestWithParam<const char*> {};

TEST_P(CameraOnProfile, ConvertsBetweenScreenViewportAndWorld) {
    const DeviceProfile* profile = DeviceProfiles::Find(GetParam());
    ASSERT_NE(profile, nullptr);
    Screen::ApplyProfile(*profile);
    Testing::EngineHarness h;
    auto& object = h.Scene().CreateObject("Camera");
    object.transform().SetPosition({1, 2, -10});
    auto& cam = object.AddComponent<Camera>();
    // The size is half the visible height: with the camera at y = 2 the view runs from 2 - 6 = -4
    // to 2 + 6 = 8.
    cam.SetOrthographicSize(6);

    const float w = static_cast<float>(profile->width), hgt = static_cast<float>(profile->height);
    const float aspect = w / hgt;
    EXPECT_FLOAT_EQ(cam.Aspect(), aspect);
    const float halfW = 6 * aspect;

    // The z passed in is the distance in front of the camera, so 10 from z = -10 lands on world z
    // = 0.
    ExpectNear(cam.ScreenToWorldPoint({0, 0, 10}), {1 - halfW, -4, 0}, "bottom-left corner");
    ExpectNear(cam.ScreenToWorldPoint({w, hgt, 0}), {1 + halfW, 8, -10}, "top-right corner, z = camera z");
    ExpectNear(cam.ScreenToWorldPoint({w / 2, hgt / 2, 0}), {1, 2, -10}, "centre");
    // A quarter of the way across is halfway between the left edge and the centre; three quarters
    // up is -4 + 0.75 * 12 = 5.
    ExpectNear(cam.ViewportToWorldPoint({0.25f, 0.75f, 0}), {1 - halfW / 2, 5, -10}, "viewport");
    // The depth comes back as a distance from the camera: 3 - (-10) = 13.
    ExpectNear(cam.WorldToViewportPoint({1 + halfW, -4, 3}), {1, 0, 13}, "world to viewport");
    ExpectNear(cam.WorldToScreenPoint({1, 8, 0}), {w / 2, hgt, 10}, "world to screen");
    const Vector3 p{-0.7f, 3.3f, 0};
    ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p)), p, "round trip");

    const Rect view = cam.WorldView();
    EXPECT_NEAR(view.width, 2 * halfW, 1e-4f);
    EXPECT_NEAR(view.height, 12, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CameraOnProfile, ::testing::Values("phone", "tablet", "notch"));

// One scene goes through a series of states, so each expectation depends on the changes made above
// it.
TEST(Camera, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
    Testing::EngineHarness h;
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& untagged = h.Scene().CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is not the main one";
    auto& first = h.Scene().CreateObject("Main").AddComponent<Camera>();
    first.gameObject().SetTag("MainCamera");
    auto& second = h.Scene().CreateObject("Main2").AddComponent<Camera>();
    second.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
    // The untagged camera and the first one count; the second is left out while its object is
    // inactive.
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    // Expected to show at once, with no frame step between. The untagged camera remains but does
    // not qualify.
    Destroy(&first.gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)untagged;
}

}  // namespace
