#pragma once

namespace Kindral::Utils {

// The engine clock under the add-on's names, in seconds. SmoothDeltaTime is the frame's delta:
// the engine keeps no smoothed one.
struct KRTime {
    static float CurrentTime();
    static float DeltaTime();
    static float FixedDeltaTime();
    static float FixedTime();
    static float SmoothDeltaTime();
    static float MaximumDeltaTime();
    static float TimeScale();
    static float RealtimeSinceStartup();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
};

}  // namespace Kindral::Utils
