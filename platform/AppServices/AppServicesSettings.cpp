/*
 * Builds the settings once, inside a static initializer: member defaults first, then the resource,
 * then a non-empty environment variable. UseRemoteConfigUrl writes to that same object afterwards,
 * so its address wins over both.
 */
#include "platform/AppServices/AppServicesSettings.h"

#include <cstdlib>

#include "engine/resources/Resources.h"

namespace Platform::AppServices {

AppServicesSettings& AppServicesSettings::Current() {
    static AppServicesSettings settings = [] {
        AppServicesSettings loaded;
        if (auto text = Engine::Resources::LoadText(ResourcePath))
            Engine::JsonUtil::FromJson(*text, loaded, "App services settings");
        if (const char* url = std::getenv(UrlEnvironmentVariable); url && *url) loaded.remoteConfigUrl = url;
        return loaded;
    }();
    return settings;
}

void AppServicesSettings::UseRemoteConfigUrl(const std::string& url) { Current().remoteConfigUrl = url; }

}  // namespace Platform::AppServices
