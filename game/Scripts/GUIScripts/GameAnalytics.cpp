/*
 * Forwards analytics calls to the tracker, telling the observer first when one is set.
 */
#include "game/Scripts/GUIScripts/GameAnalytics.h"

#include "sdk/Analytics/MorvaneEventTracker.h"

namespace Ricolith {

namespace {
std::function<void(const std::string&)>& Observer() {
    // Built on first use, so SetObserver can be called at any time, even during static start-up.
    // Setting a new observer replaces the old one.
    static std::function<void(const std::string&)> observer;
    return observer;
}
}  // namespace

void GameAnalytics::Init() {
    if (Observer()) Observer()("Init");
    MorvaneSDK::Analytics::MorvaneEventTracker::Init();
}

void GameAnalytics::CustomEvent(const std::string& eventName) {
    if (Observer()) Observer()(eventName);
    MorvaneSDK::Analytics::MorvaneEventTracker::CustomEvent(eventName);
}

void GameAnalytics::SetObserver(std::function<void(const std::string&)> observer) { Observer() = std::move(observer); }

}  // namespace Ricolith
