#include "platform/GameAnalytics/GameAnalytics.h"

#include "platform/GameAnalytics/DesktopGameAnalytics.h"

namespace Platform::GameAnalytics {
namespace {
IGameAnalytics* inUse = nullptr;
}

IGameAnalytics& GameAnalytics::Sdk() {
    if (inUse) return *inUse;
    static DesktopGameAnalytics desktop;
    return desktop;
}

void GameAnalytics::Use(IGameAnalytics* sdk) { inUse = sdk; }

}  // namespace Platform::GameAnalytics
