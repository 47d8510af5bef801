#pragma once

#include <memory>
#include <string>

namespace Platform::GaidGetterPlugin {

// The Android activity that native plug-ins are handed with every call.
struct AndroidActivity {
    std::string name;
};

// The engine's Android player, as far as native plug-ins see it. A desktop run has one activity
// for the whole process; a test may take it away to act as a player without one. Main thread only.
class AndroidPlayer {
public:
    // Null when the player has no activity.
    static std::shared_ptr<const AndroidActivity> currentActivity();
    static void SetCurrentActivity(std::shared_ptr<const AndroidActivity> activity);
    // The desktop's own activity again.
    static void ResetCurrentActivity();
};

}  // namespace Platform::GaidGetterPlugin
