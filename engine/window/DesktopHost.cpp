/*
 * Runs the game in an SDL window. Open applies the device profile, creates the window and its
 * renderer, and hands that renderer to the render system. Run then repeats one cycle: pump events
 * into the input system, check for quitting, step the runtime, save a screenshot if due, present,
 * and sleep until the next frame is due. PumpEvents uses the input system and renderer that Open
 * sets up, so Open has to succeed first.
 */
#include "engine/window/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/window/SignalWatch.h"

namespace Engine {
namespace {

KeyCode MapKey(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyCode::Escape;
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    // SDL numbers the keypad from 1 to 9 with 0 after them, so keypad 0 cannot share this
    // arithmetic and has its own line. Keypad 3 is two past keypad 1 and becomes two past Alpha1.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (key - SDLK_KP_1));
    if (key == SDLK_KP_0) return KeyCode::Alpha0;
    return KeyCode::None;
}

}  // namespace

DesktopHost::DesktopHost(Runtime& runtime, HostOptions options) : runtime_(runtime), options_(std::move(options)) {}

DesktopHost::~DesktopHost() {
    // The render system holds a plain pointer, so it is cleared before the renderer dies, but only
    // if it still points to this one. The order then runs backwards through Open: renderer,
    // window, SDL.
    if (auto* rs = runtime_.GetSystem<RenderSystem>(); rs && rs->GetRenderer() == renderer_.get()) rs->SetRenderer(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopHost::Open() {
    const DeviceProfile* profile = DeviceProfiles::Find(options_.deviceProfile);
    if (!profile) {
        Log::Error("Unknown device profile '{}'; known profiles: {}", options_.deviceProfile, DeviceProfiles::Names());
        return false;
    }
    // The host handles SIGTERM and SIGINT itself, the same way with and without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Cannot open a window (SDL video: {}); use --headless to run without a display", SDL_GetError());
        return false;
    }
    // Set only after SDL has started, so that the destructor does not shut down a subsystem this
    // host never opened.
    sdlStarted_ = true;
    Screen::ApplyProfile(*profile);

    float scale = options_.windowScale;
    SDL_Rect usable{0, 0, 0, 0};
    // A scale of 0 or less fits the window into 90% of the usable display without enlarging it. A
    // 1000 by 2000 profile on a 1600 by 1000 display gets the smallest of 1, 0.45 and 1.44, so the
    // window is about 450 by 900. If the display cannot be measured, the scale stays 1.
    if (scale <= 0.0f) {
        scale = 1.0f;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
            scale = std::min({1.0f, 0.9f * static_cast<float>(usable.h) / static_cast<float>(profile->height),
                              0.9f * static_cast<float>(usable.w) / static_cast<float>(profile->width)});
    }
    const int w = std::max(1, static_cast<int>(static_cast<float>(profile->width) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(profile->height) * scale));
    const std::string title = options_.windowTitle.empty() ? Application::ProductName() : options_.windowTitle;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Error("Cannot create the window: {}", SDL_GetError());
        return false;
    }
    // This comes before the renderer is created, because its logical size is read from Screen.
    if (profile->followsWindow) Screen::SetResolution(w, h);
    renderer_ = SdlRenderer::ForWindow(window_, Screen::Width(), Screen::Height());
    if (!renderer_) return false;
    input_ = &runtime_.RequireSystem<InputSystem>();
    runtime_.RequireSystem<RenderSystem>().SetRenderer(renderer_.get());
    Log::Info("Window {}x{} showing a {}x{} '{}' screen", w, h, Screen::Width(), Screen::Height(), profile->name);
    return true;
}

void DesktopHost::PumpEvents() {
    SDL_Event e;
    // The half moves the point to the pixel's centre: on a screen 1920 high, row 0 becomes 1919.5
    // and row 1919 becomes 0.5.
    const auto toScreen = [](int x, int y) {
        // SDL gives logical pixels from the top left; the engine's screen has y up.
        return Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(Screen::Height()) - (static_cast<float>(y) + 0.5f)};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag lets one pause through for each minimising and one resume for
                        // each return, though several different window events can announce the
                        // return.
                        if (!minimized_) {
                            minimized_ = true;
                            runtime_.SendApplicationPause(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (minimized_) {
                            minimized_ = false;
                            runtime_.SendApplicationPause(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime_.SendApplicationFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: runtime_.SendApplicationFocus(false); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Other profiles keep their resolution and the renderer scales it to the
                        // window. Here Screen and the renderer's logical size must change
                        // together, or pointer positions and drawing would disagree.
                        if (Screen::Profile().followsWindow && e.window.data1 > 0 && e.window.data2 > 0) {
                            Screen::SetResolution(e.window.data1, e.window.data2);
                            renderer_->SetLogicalSize(e.window.data1, e.window.data2);
                        }
                        break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input_->Push({InputEvent::Type::FingerDown, 0, toScreen(e.button.x, e.button.y), KeyCode::None});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input_->Push({InputEvent::Type::FingerUp, 0, toScreen(e.button.x, e.button.y), KeyCode::None});
                break;
            case SDL_MOUSEMOTION:
                input_->Push({InputEvent::Type::FingerMove, 0, toScreen(e.motion.x, e.motion.y), KeyCode::None});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat would otherwise look like a key pressed again and again while it is
                // held down.
                if (e.key.repeat) break;
                const KeyCode key = MapKey(e.key.keysym.sym);
                if (key == KeyCode::None) break;
                input_->Push({e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, {}, key});
                break;
            }
            default: break;
        }
    }
}

int DesktopHost::Run() {
    // A caller may have opened the window already; otherwise it is opened here.
    if (!window_ && !Open()) return 1;
    using Clock = std::chrono::steady_clock;
    SignalWatch signals;
    auto last = Clock::now();
    auto next = last;
    bool shotTaken = false;
    const bool wantShot = !options_.screenshotPath.empty();
    for (int frame = 1;;) {
        PumpEvents();
        if (signals.Raised()) quit_ = true;
        if (quit_ || runtime_.QuitRequested()) break;
        // The frame number is that of the frame about to run, so a limit of 3 steps frames 1, 2
        // and 3 and stops at 4.
        if (options_.frames > 0 && frame > options_.frames) break;
        if (minimized_) {
            // Paused like a phone app in the background: no frames until restored.
            SDL_WaitEventTimeout(nullptr, 100);
            // Both clocks restart, so the time spent minimised reaches neither the next step's dt
            // nor the pacing.
            last = next = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        try {
            runtime_.Step(dt);
        } catch (const std::exception& e) {
            // A failed frame ends the loop but not the function, so the quit notice below is still
            // sent.
            Log::Error("Frame {} failed: {}", frame, e.what());
            exitCode_ = 1;
            break;
        }
        // The picture is read before Present, since SDL does not guarantee the drawn contents
        // afterwards.
        if (wantShot && frame == options_.screenshotFrame) {
            shotTaken = true;
            if (renderer_->SavePng(options_.screenshotPath)) Log::Info("Screenshot of frame {} written", frame);
            else exitCode_ = 1;
        }
        renderer_->Present();
        ++frame;

        const int fps = runtime_.TargetFrameRate();
        if (fps > 0) {
            const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            // The deadline moves on from the previous deadline and not from the current time, so a
            // small delay is made up by a shorter sleep. At 50 frames per second the period is 20
            // ms: being 5 ms late shortens the following wait, while being over 20 ms late drops
            // the backlog.
            next += period;
            const auto after = Clock::now();
            if (next < after - period) next = after;  // fell far behind: do not rush to catch up
            std::this_thread::sleep_until(next);
        }
    }
    if (wantShot && !shotTaken) {
        Log::Error("No screenshot: the run ended before frame {}", options_.screenshotFrame);
        exitCode_ = 1;
    }
    // The larger code wins, so a quit code of 0 from the game cannot hide a failure recorded
    // above.
    if (runtime_.QuitExitCode() > exitCode_) exitCode_ = runtime_.QuitExitCode();
    runtime_.SendApplicationQuit();
    return exitCode_;
}

}  // namespace Engine
