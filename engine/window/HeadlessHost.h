#pragma once

#include <memory>

#include "engine/window/HostOptions.h"

namespace Engine {

class NullRenderer;

// Runs frames of exactly 1/60 s, one after another as fast as the machine goes, with the
// null renderer and without SDL (no display needed). SIGTERM/SIGINT quit.
class HeadlessHost {
public:
    HeadlessHost(Runtime& runtime, HostOptions options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    int Run();

    static constexpr float FrameSeconds = 1.0f / 60.0f;

private:
    Runtime& runtime_;
    HostOptions options_;
    std::unique_ptr<NullRenderer> renderer_;
};

}  // namespace Engine
