/*
 * Lets screen tests count analytics events by name and reach the UI manager in one call.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/Scripts/GUIScripts/GameAnalytics.h"
#include "game/Scripts/GUIScripts/UIManager.h"

namespace Testing {

// Records the game's analytics calls while it lives.
class AnalyticsRecorder {
public:
    AnalyticsRecorder() {
        // The observer captures this object's address, so the recorder has to stay in place until
        // its destructor clears the observer.
        Ricolith::GameAnalytics::SetObserver([this](const std::string& e) { events.push_back(e); });
    }
    ~AnalyticsRecorder() { Ricolith::GameAnalytics::SetObserver(nullptr); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    std::vector<std::string> events;
};

inline Ricolith::UIManager& Screens() {
    auto* m = Engine::FindObjectOfType<Ricolith::UIManager>();
    return *m;
}

}  // namespace Testing
