#pragma once

#include <string>

#include "platform/GaidGetterPlugin/AndroidPlayer.h"

namespace Platform::GaidGetterPlugin {

// The plug-in's class for the device's own identifiers (com.kqe.gaidgetterplugin.GaidGetter).
class GaidGetter {
public:
    static void GetGaid(const AndroidActivity& activity, const std::string& objectName);
    static void GetAppSetId(const AndroidActivity& activity, const std::string& objectName);
};

}  // namespace Platform::GaidGetterPlugin
