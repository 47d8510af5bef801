/*
 * Returns a reference into Screen's stored profile, which ApplyProfile overwrites in place.
 */
#include "engine/device/SystemInfo.h"

#include "engine/device/Screen.h"

namespace Engine {

const std::string& SystemInfo::DeviceModel() { return Screen::Profile().deviceModel; }

}  // namespace Engine
