#pragma once

#include <chrono>
#include <cstdint>

namespace OvKit {

// A signed duration in 100-ns ticks, the unit of the engine's date-times.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace OvKit
