#pragma once

#include <memory>

#include "platform/GaidGetterPlugin/IIdentifierPlugin.h"

namespace Platform::GaidGetterPlugin {

// The process's plug-in: the desktop one unless a test sets another. Main thread only.
class IdentifierPlugin {
public:
    static IIdentifierPlugin& Current();
    // Null: the desktop plug-in again. Answers the old plug-in still owes may still arrive.
    static void Set(std::unique_ptr<IIdentifierPlugin> plugin);
    template <class T>
    static T& Install(std::unique_ptr<T> plugin) {
        T& ref = *plugin;
        Set(std::move(plugin));
        return ref;
    }
};

}  // namespace Platform::GaidGetterPlugin
