/*
 * Looks up the current plug-in for each call and passes the arguments on unchanged; the answer
 * goes to the named object later, not to the caller.
 */
#include "platform/GaidGetterPlugin/GaidGetter.h"

#include "platform/GaidGetterPlugin/IdentifierPlugin.h"

namespace Platform::GaidGetterPlugin {

void GaidGetter::GetGaid(const AndroidActivity& activity, const std::string& objectName) {
    IdentifierPlugin::Current().GetGaid(activity, objectName);
}

void GaidGetter::GetAppSetId(const AndroidActivity& activity, const std::string& objectName) {
    IdentifierPlugin::Current().GetAppSetId(activity, objectName);
}

}  // namespace Platform::GaidGetterPlugin
