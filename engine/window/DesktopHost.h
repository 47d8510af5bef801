#pragma once

#include <memory>

#include "engine/window/HostOptions.h"

struct SDL_Window;

namespace Engine {

class InputSystem;
class SdlRenderer;

// The desktop window: a resizable portrait SDL window showing the screen's logical resolution
// scaled to fit, its renderer, and the event pump. Window close and SIGTERM/SIGINT quit;
// minimising pauses the application (no frames run until it is restored), focus changes are
// passed on; the mouse is finger 0 (SDL's top-left window pixels become screen pixels with the
// origin at the bottom left); Escape and the digit keys go to Input. Frames are paced to the
// runtime's target frame rate, each stepping the runtime by the real time since the last.
class DesktopHost {
public:
    DesktopHost(Runtime& runtime, HostOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Opens the window (SDL video init); false (logged) when it cannot.
    bool Open();
    // Runs until quit; the exit code as RunHost returns it.
    int Run();

private:
    void PumpEvents();

    Runtime& runtime_;
    HostOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    InputSystem* input_ = nullptr;
    bool sdlStarted_ = false;
    bool quit_ = false;
    bool minimized_ = false;
    int exitCode_ = 0;
};

}  // namespace Engine
