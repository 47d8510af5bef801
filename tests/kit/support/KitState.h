#pragma once

namespace Testing {

// The kit's process-wide state as a fresh process has it: no service exists, the relay's events
// hold their one empty callback, the readiness queues are empty, no remote source is installed,
// settings and the string table are read again, caches are empty and resources come from
// assets/. A fixture holds one after its engine (so that it ends first): it puts the state back
// when it is made and again when it ends, while the engine still runs, so that every test of a
// program starts alike whether the program runs one test or all of them.
class KitState {
public:
    KitState() { Reset(); }
    ~KitState() { Reset(); }
    KitState(const KitState&) = delete;
    KitState& operator=(const KitState&) = delete;

    static void Reset();
    // Lets components that wait for the ads facade's initialisation go on, without the units;
    // with the mediation SDK reporting itself initialised too.
    static void SetAdsInitialized(bool initialized);
};

}  // namespace Testing
