#pragma once

namespace Engine {

// Easing curves of a tween: each maps progress 0..1 to an eased fraction that is 0 at the start
// and 1 at the end. Back, elastic and shake pass beyond the end on the way.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    // A damped swing about the end value: the tween leaves the start, swings through the end
    // "vibrato" times with a shrinking amplitude and settles on the end.
    Shake,
};

}  // namespace Engine
