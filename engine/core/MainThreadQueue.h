#pragma once

#include <functional>

namespace Engine {

// Work finished on another thread hands its result back here; the frame drains the queue on
// the main thread before anything else runs. Post is safe from any thread.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted meanwhile waits for the next drain.
    static void Drain();
    static std::size_t Pending();
};

}  // namespace Engine
