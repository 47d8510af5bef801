#pragma once

#include <string>

namespace Platform::GaidGetterPlugin {

// How the plug-in stand-ins send their answers. Main thread only.
class PluginAnswers {
public:
    // Sends method(argument) by engine message to objectName once `frames` frames (at least one)
    // and then realSeconds of real time have passed. The wait is a routine of the current engine
    // and ends with it, unsent. Without a running engine nothing can be sent (logged).
    static void SendLater(std::string objectName, std::string method, std::string argument, int frames = 1,
                          double realSeconds = 0.0);
};

}  // namespace Platform::GaidGetterPlugin
