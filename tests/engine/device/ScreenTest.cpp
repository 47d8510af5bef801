#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"

namespace {

using namespace Engine;

TEST(DeviceProfiles, SafeAreasLeaveTheInsetsInBottomLeftScreenPixels) {
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        Rect safeArea;
    } cases[] = {
        {"desktop", 540, 960, 96, {0, 0, 540, 960}},     {"phone", 1080, 1920, 420, {0, 0, 1080, 1920}},
        {"notch", 1080, 2340, 420, {0, 60, 1080, 2190}}, {"tall", 1080, 2400, 400, {0, 0, 1080, 2300}},
        {"small", 720, 1280, 320, {0, 0, 720, 1280}},    {"tablet", 1536, 2048, 264, {0, 0, 1536, 2048}},
    };
    for (const auto& c : cases) {
        const DeviceProfile* p = DeviceProfiles::Find(c.name);
        ASSERT_NE(p, nullptr) << c.name;
        Screen::ApplyProfile(*p);
        EXPECT_EQ(Screen::Width(), c.width) << c.name;
        EXPECT_EQ(Screen::Height(), c.height) << c.name;
        EXPECT_FLOAT_EQ(Screen::Dpi(), c.dpi) << c.name;
        EXPECT_EQ(Screen::SafeArea(), c.safeArea) << c.name;
        EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait) << c.name;
        EXPECT_EQ(static_cast<int>(Screen::Orientation()), 1);
        EXPECT_EQ(SystemInfo::DeviceModel(), p->deviceModel);
    }
}

TEST(DeviceProfiles, UnknownNamesAreRefusedAndAnEmptyNameIsTheDefault) {
    EXPECT_EQ(DeviceProfiles::Find("watch"), nullptr);
    EXPECT_EQ(DeviceProfiles::Find(""), &DeviceProfiles::Default());
    EXPECT_TRUE(DeviceProfiles::Default().followsWindow);
    EXPECT_EQ(DeviceProfiles::Names(), "desktop, phone, notch, tall, small, tablet");
}

TEST(Screen, ResizingKeepsTheProfilesInsetsAndResetRestoresTheDefault) {
    Screen::ApplyProfile(*DeviceProfiles::Find("notch"));
    Screen::SetResolution(540, 1170);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 540, 1020}));
    Screen::SetResolution(50, 50);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 50, 0})) << "smaller than its insets: empty, not negative";
    Screen::SetDpi(0);
    EXPECT_FLOAT_EQ(Screen::Density(), 1.0f) << "an unknown density reads as 1";
    Screen::SetDpi(480);
    EXPECT_FLOAT_EQ(Screen::Density(), 3.0f);
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::Profile().name, "desktop");
}

}  // namespace
