#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Testing {

// The one stand-in for a loaded rewarded ad that the add-on's tests use: while it lives the ads
// facade reports a rewarded video loaded (unless `loaded` is cleared) and hands every request it
// accepts here, to be answered when the test says.
class RewardedDouble {
public:
    RewardedDouble() {
        AdNetworksManager::SetRewardedTestDouble(AdNetworksManager::RewardedTestDouble{
            [this] { return loaded; },
            [this](const std::string& placement, std::function<void(bool)> answer) {
                placements.push_back(placement);
                pending.push_back(std::move(answer));
            }});
    }
    ~RewardedDouble() { AdNetworksManager::SetRewardedTestDouble(std::nullopt); }
    RewardedDouble(const RewardedDouble&) = delete;
    RewardedDouble& operator=(const RewardedDouble&) = delete;

    // Answers the oldest request waiting.
    void Answer(bool rewarded) {
        if (pending.empty()) return;
        auto answer = std::move(pending.front());
        pending.erase(pending.begin());
        if (answer) answer(rewarded);
    }

    bool loaded = true;
    std::vector<std::string> placements;
    std::vector<std::function<void(bool)>> pending;
};

}  // namespace Testing
