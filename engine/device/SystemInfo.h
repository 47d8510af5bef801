#pragma once

#include <string>

namespace Engine {

// Facts about the device the program runs on (or acts as, through the device profile).
class SystemInfo {
public:
    // The model name of the device ("Pixel 7", "iPhone15,2"); from the device profile.
    static const std::string& DeviceModel();
};

}  // namespace Engine
