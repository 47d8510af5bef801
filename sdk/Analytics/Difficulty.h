#pragma once

#include <string>

namespace MorvaneSDK::Analytics {

// The difficulty of a game or tutorial step in every analytics operation and in the player
// statistics.
enum class Difficulty { None = 0, Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

// The member's own name ("Easy"), as event names, messages and preference keys write it; a
// value outside the list as its number.
std::string DifficultyName(Difficulty difficulty);

}  // namespace MorvaneSDK::Analytics
