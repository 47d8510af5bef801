/*
 * Collects callbacks under a mutex and runs them in posting order on the thread that calls Drain.
 */
#include "engine/core/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {
namespace {
std::mutex mutex;
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex);
    Queue().push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Swapped out under the lock and run after its release, since work that calls Post would
        // otherwise lock the same mutex twice.
        batch.swap(Queue());
    }
    for (auto& work : batch) {
        // Caught per item, so that one std::exception does not cost the rest of the batch.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("Main-thread work failed: {}", e.what());
        }
    }
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(mutex);
    return Queue().size();
}

}  // namespace Engine
