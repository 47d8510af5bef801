/*
 * Steps the runtime with a fixed time and no pacing, drawing into a null renderer. For the
 * screenshot frame alone, a software renderer takes its place in the render system. A signal, a
 * quit request, the frame limit or an exception ends the loop, and the closing steps then settle
 * the exit code and send the quit notice.
 */
#include "engine/window/HeadlessHost.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/window/SignalWatch.h"

namespace Engine {

HeadlessHost::HeadlessHost(Runtime& runtime, HostOptions options) : runtime_(runtime), options_(std::move(options)) {}

HeadlessHost::~HeadlessHost() {
    // Clears the render system's plain pointer before renderer_ is destroyed, unless another
    // renderer has been set since.
    if (auto* rs = runtime_.GetSystem<RenderSystem>(); rs && rs->GetRenderer() == renderer_.get()) rs->SetRenderer(nullptr);
}

int HeadlessHost::Run() {
    const DeviceProfile* profile = DeviceProfiles::Find(options_.deviceProfile);
    if (!profile) {
        Log::Error("Unknown device profile '{}'; known profiles: {}", options_.deviceProfile, DeviceProfiles::Names());
        return 1;
    }
    Screen::ApplyProfile(*profile);
    renderer_ = std::make_unique<NullRenderer>(Screen::Width(), Screen::Height());
    RenderSystem& render = runtime_.RequireSystem<RenderSystem>();
    render.SetRenderer(renderer_.get());

    SignalWatch signals;
    int exitCode = 0;
    bool shotTaken = false;
    const bool wantShot = !options_.screenshotPath.empty();
    for (int frame = 1;; ++frame) {
        if (signals.Raised() || runtime_.QuitRequested()) break;
        if (options_.frames > 0 && frame > options_.frames) break;
        // The one screenshot frame is drawn for real, without a display.
        std::unique_ptr<SdlRenderer> software;
        if (wantShot && frame == options_.screenshotFrame) {
            software = SdlRenderer::CreateSoftware(Screen::Width(), Screen::Height());
            // If no software renderer could be made, the frame still runs on the null renderer and
            // the exit code becomes 1 below.
            if (software) render.SetRenderer(software.get());
        }
        try {
            runtime_.Step(FrameSeconds);
        } catch (const std::exception& e) {
            Log::Error("Frame {} failed: {}", frame, e.what());
            exitCode = 1;
            break;
        }
        if (wantShot && frame == options_.screenshotFrame) {
            // The null renderer goes back in before the software one is destroyed at the end of
            // this pass.
            render.SetRenderer(renderer_.get());
            // Set even when saving fails, so the message after the loop is kept for runs that
            // never reached the frame.
            shotTaken = true;
            if (software && software->SavePng(options_.screenshotPath)) Log::Info("Screenshot of frame {} written", frame);
            else exitCode = 1;
        }
    }
    if (wantShot && !shotTaken) {
        Log::Error("No screenshot: the run ended before frame {}", options_.screenshotFrame);
        exitCode = 1;
    }
    if (runtime_.QuitExitCode() > exitCode) exitCode = runtime_.QuitExitCode();
    runtime_.SendApplicationQuit();
    return exitCode;
}

}  // namespace Engine
