#pragma once

namespace Kindral {

// The coin booster's state as the views see it.
enum class BoosterState : int {
    // Initial value only; never derived.
    NotValid = 0,
    // The coin-booster experiment is not on.
    FeatureDisabled = 5,
    // The offer has not been shown in this run.
    NeverSeen = 10,
    // No booster held, or the held one has expired.
    Disabled = 20,
    // A booster runs and more than its last 10 s remain.
    Enabled = 30,
    // A booster runs and is in its last 10 s.
    Expiring = 40,
};

const char* BoosterStateName(BoosterState state);

}  // namespace Kindral
