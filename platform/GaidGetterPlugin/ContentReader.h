#pragma once

#include <string>

#include "platform/GaidGetterPlugin/AndroidPlayer.h"

namespace Platform::GaidGetterPlugin {

// The plug-in's class for values that the rewards app on the same device shares with other apps
// (com.kqe.gaidgetterplugin.ContentReader).
class ContentReader {
public:
    static void GetValue(const AndroidActivity& activity, const std::string& objectName, const std::string& key);
};

}  // namespace Platform::GaidGetterPlugin
