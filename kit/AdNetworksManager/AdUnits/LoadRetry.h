#pragma once

#include <functional>
#include <memory>

namespace OvKit::AdNetworks {

// When a unit loads again after a failed load: at once for the first IMMEDIATE_TRIES failures in
// a row, then after 1, 2, 4 ... seconds of unscaled time, at most MAX_DELAY apart, so that an SDK
// that fails at once (no network) is not asked again in every frame. A loaded ad starts the count
// again. Main thread only.
class LoadRetry {
public:
    static constexpr int IMMEDIATE_TRIES = 3;
    static constexpr double MAX_DELAY = 60.0;

    // Seconds before the next load after one more failure (0: at once).
    double OnFailed();
    void OnLoaded() { failures_ = 0; }
    int Failures() const { return failures_; }
    // Runs load now or after the delay; nothing when the owner (alive) is gone by then.
    static void Schedule(double delay, std::weak_ptr<bool> alive, std::function<void()> load);

private:
    int failures_ = 0;
};

}  // namespace OvKit::AdNetworks
