#pragma once

#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit::AdNetworks {

// The early-interstitial service: it may show one interstitial early in a run when its own
// timer (unscaled time) runs out. A firing that comes while TimerPaused is set is dropped.
class EarlyInters final : public SingletonMonoless<EarlyInters> {
    friend class OvKit::SingletonMonoless<EarlyInters>;

public:
    // Set by the game while the one-more-chance screen shows and during the tutorial's last step.
    bool TimerPaused = false;

private:
    EarlyInters() = default;
};

}  // namespace OvKit::AdNetworks
