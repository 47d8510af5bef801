#include "platform/GameAnalytics/GameAnalyticsSettings.h"

#include <cstdlib>

#include "engine/resources/Resources.h"

namespace Platform::GameAnalytics {

GameAnalyticsSettings& GameAnalyticsSettings::Current() {
    static GameAnalyticsSettings settings = [] {
        GameAnalyticsSettings loaded;
        if (auto text = Engine::Resources::LoadText(ResourcePath))
            Engine::JsonUtil::FromJson(*text, loaded, "Game analytics settings");
        if (const char* key = std::getenv(GameKeyEnvironmentVariable); key && *key) loaded.gameKey = key;
        if (const char* key = std::getenv(SecretKeyEnvironmentVariable); key && *key) loaded.secretKey = key;
        return loaded;
    }();
    return settings;
}

}  // namespace Platform::GameAnalytics
