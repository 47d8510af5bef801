#pragma once

namespace Engine {

// Catches SIGTERM and SIGINT while it exists (the previous handlers come back after), so that
// the hosts can end the loop cleanly. One at a time.
class SignalWatch {
public:
    SignalWatch();
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    bool Raised() const;
    // The signal that arrived, 0 for none.
    int Signal() const;
};

}  // namespace Engine
