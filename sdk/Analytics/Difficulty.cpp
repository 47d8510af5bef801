/*
 * Maps each difficulty to a fixed text through a switch.
 */
#include "sdk/Analytics/Difficulty.h"

namespace MorvaneSDK::Analytics {

std::string DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::None: return "None";
        case Difficulty::Easy: return "Easy";
        case Difficulty::Medium: return "Medium";
        case Difficulty::Hard: return "Hard";
        case Difficulty::Expert: return "Expert";
    }
    // Reached only by a value cast from outside the list: 7 gives "7".
    return std::to_string(static_cast<int>(difficulty));
}

}  // namespace MorvaneSDK::Analytics
