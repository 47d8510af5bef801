/*
 * Owns the one plug-in in a static slot, which Current fills with a desktop plug-in whenever it is
 * empty. Set destroys the plug-in it replaces, so references from Current or Install end there.
 */
#include "platform/GaidGetterPlugin/IdentifierPlugin.h"

#include "platform/GaidGetterPlugin/DesktopIdentifierPlugin.h"

namespace Platform::GaidGetterPlugin {
namespace {

std::unique_ptr<IIdentifierPlugin>& Slot() {
    static std::unique_ptr<IIdentifierPlugin> plugin;
    return plugin;
}

}  // namespace

IIdentifierPlugin& IdentifierPlugin::Current() {
    if (!Slot()) Slot() = std::make_unique<DesktopIdentifierPlugin>();
    return *Slot();
}

void IdentifierPlugin::Set(std::unique_ptr<IIdentifierPlugin> plugin) { Slot() = std::move(plugin); }

}  // namespace Platform::GaidGetterPlugin
