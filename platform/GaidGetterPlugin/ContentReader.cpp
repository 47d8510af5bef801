/*
 * Forwards each call to whichever plug-in is current at that moment, so no plug-in reference is
 * kept here.
 */
#include "platform/GaidGetterPlugin/ContentReader.h"

#include "platform/GaidGetterPlugin/IdentifierPlugin.h"

namespace Platform::GaidGetterPlugin {

void ContentReader::GetValue(const AndroidActivity& activity, const std::string& objectName, const std::string& key) {
    IdentifierPlugin::Current().GetValue(activity, objectName, key);
}

}  // namespace Platform::GaidGetterPlugin
