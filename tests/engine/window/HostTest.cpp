/*
 * Drives the host's main loop from start to exit code, mostly headless and once with a window on
 * SDL's dummy video driver. The fixture puts a counting component and a camera with a known
 * background into the scene; each test fills in options, calls RunHost, which blocks until the run
 * ends, and then reads the counts and any screenshot. The runs end by frame limit, by signal, by
 * the game's own request or by an error in the options.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/window/HostOptions.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

class FrameCounter final : public Component {
public:
    int updates = 0;
    int quits = 0;
    // At 0 no signal is raised, because the counter is already 1 when the first update compares
    // it.
    int raiseAt = 0;  // raise SIGTERM in this update

protected:
    void Update() override {
        if (++updates == raiseAt) std::raise(SIGTERM);
    }
    void OnApplicationQuit() override { ++quits; }
};

// The first pixel of a PNG, as RGB.
std::array<int, 3> FirstPixel(const std::filesystem::path& file, int& width, int& height) {
    // On failure the result is -1 in each channel, which no real pixel matches, and the width and
    // height keep the caller's values.
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return {-1, -1, -1};
    // Converting fixes the byte order to red, green, blue, alpha whatever format the file was
    // loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels);
    std::array<int, 3> c{p[0], p[1], p[2]};
    width = rgba->w;
    height = rgba->h;
    // The colours were copied out above, as the pixels go away with the surface.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return c;
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene owns the component; the fixture keeps a pointer for reading its counts after
        // the run.
        counter_ = &h_.Scene().CreateObject("Counter").AddComponent<FrameCounter>();
        auto& cam = h_.Scene().CreateObject("Camera").AddComponent<Camera>();
        // With nothing else drawn, this colour fills the picture and is what the screenshot tests
        // look for.
        cam.SetBackgroundColor(Color::FromRgba8(200, 40, 10));
    }
    Testing::EngineHarness h_;
    FrameCounter* counter_ = nullptr;
    Testing::TempDir dir_;
};

TEST_F(HostTest, HeadlessRunsTheFramesDrawsTheScreenshotFrameAndNeverStartsSdl) {
    HostOptions options;
    options.headless = true;
    options.frames = 5;
    options.deviceProfile = "small";
    options.screenshotPath = dir_.Path() / "shot.png";
    options.screenshotFrame = 3;
    EXPECT_EQ(RunHost(h_.Runtime(), options), 0);
    EXPECT_EQ(counter_->updates, 5);
    EXPECT_EQ(counter_->quits, 1);
    EXPECT_EQ(Screen::Width(), 720);
    // With 0 as its argument, SDL_WasInit returns the mask of all initialised subsystems.
    EXPECT_EQ(SDL_WasInit(0), 0u) << "no SDL subsystem in a headless run";
    int w = 0, hgt = 0;
    const auto c = FirstPixel(options.screenshotPath, w, hgt);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(hgt, 1280);
    EXPECT_NEAR(c[0], 200, 2);
    EXPECT_NEAR(c[1], 40, 2);
    EXPECT_NEAR(c[2], 10, 2);
}

TEST_F(HostTest, HeadlessStopsOnSigtermWithTheQuitNotice) {
    // The host has to catch the signal, or its default action would end the test program. The
    // second update still completes, and the other 998 frames are dropped.
    counter_->raiseAt = 2;
    HostOptions options;
    options.headless = true;
    options.frames = 1000;
    EXPECT_EQ(RunHost(h_.Runtime(), options), 0);
    EXPECT_EQ(counter_->updates, 2);
    EXPECT_EQ(counter_->quits, 1);
}

TEST_F(HostTest, HeadlessStopsWhenTheGameAsksToQuit) {
    HostOptions options;
    options.headless = true;
    // A frame count of 0 sets no limit, so the run lasts until the component quits in its fourth
    // update.
    options.frames = 0;
    struct Quitter final : Component {
        int n = 0;
        void Update() override {
            if (++n == 4) Application::Quit();
        }
    };
    h_.Scene().CreateObject("Quitter").AddComponent<Quitter>();
    EXPECT_EQ(RunHost(h_.Runtime(), options), 0);
    EXPECT_EQ(counter_->updates, 4);
    EXPECT_EQ(counter_->quits, 1);
}

TEST_F(HostTest, HeadlessEndsWithTheExitCodeTheGameQuitsWith) {
    HostOptions options;
    options.headless = true;
    struct Quitter final : Component {
        void Update() override { Application::Quit(1); }
    };
    h_.Scene().CreateObject("Quitter").AddComponent<Quitter>();
    EXPECT_EQ(RunHost(h_.Runtime(), options), 1) << "a game that cannot go on fails the program";
    EXPECT_EQ(counter_->updates, 1);
    EXPECT_EQ(counter_->quits, 1);
}

TEST_F(HostTest, AnUnknownProfileOrAMissedScreenshotFails) {
    Testing::LogCapture log;
    HostOptions options;
    options.headless = true;
    options.deviceProfile = "watch";
    EXPECT_EQ(RunHost(h_.Runtime(), options), 1);
    EXPECT_TRUE(log.Contains("Unknown device profile 'watch'"));
    // The profile is checked before the first frame, so the game does not start at all.
    EXPECT_EQ(counter_->updates, 0);

    options.deviceProfile = "phone";
    options.frames = 2;
    options.screenshotPath = dir_.Path() / "late.png";
    // Frame 9 lies beyond the 2 frames of the run, so the picture is not taken, and that alone
    // turns the exit code into 1.
    options.screenshotFrame = 9;
    EXPECT_EQ(RunHost(h_.Runtime(), options), 1);
    EXPECT_TRUE(log.Contains("the run ended before frame 9"));
}

TEST_F(HostTest, DesktopWindowRunsFramesAndSavesAScreenshotOnTheDummyDriver) {
    // Must be set before RunHost, because SDL reads the variable when its video subsystem starts.
    // The dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    HostOptions options;
    options.frames = 3;
    options.deviceProfile = "tablet";
    // A quarter of 1536 by 2048 is a window of 384 by 512, yet the screenshot below must have the
    // full size.
    options.windowScale = 0.25f;
    options.screenshotPath = dir_.Path() / "window.png";
    options.screenshotFrame = 2;
    EXPECT_EQ(RunHost(h_.Runtime(), options), 0);
    EXPECT_EQ(counter_->updates, 3);
    EXPECT_EQ(counter_->quits, 1);
    EXPECT_EQ(Screen::Width(), 1536) << "the window is a scaled view; the screen keeps the profile's size";
    int w = 0, hgt = 0;
    const auto c = FirstPixel(options.screenshotPath, w, hgt);
    EXPECT_EQ(w, 1536);
    EXPECT_EQ(hgt, 2048);
    EXPECT_NEAR(c[0], 200, 2);
    EXPECT_NEAR(c[1], 40, 2);
    EXPECT_NEAR(c[2], 10, 2);
}

}  // namespace
