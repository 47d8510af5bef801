#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "platform/AnalyticsLog/AnalyticsLog.h"
#include "sdk/Analytics/ConsentBridge.h"

namespace Testing {

// The consent facade and the identifier service as the SDK's bridge sees them, driven by the
// test. Installed while it lives.
class FakeConsent {
public:
    FakeConsent() {
        MorvaneSDK::Analytics::ConsentBridge::Install({
            .isConsentSet = [this] { return set; },
            .isConsentKindral = [this] { return kindral; },
            .addConsentChangedListener = [this](std::function<void()> f) { changed.push_back(std::move(f)); },
            .executeOnAdvertisingId =
                [this](std::function<void()> f) {
                    if (advertisingIdReady) f();
                    else waitingForAdvertisingId.push_back(std::move(f));
                },
        });
    }
    ~FakeConsent() { MorvaneSDK::Analytics::ConsentBridge::Install({}); }
    FakeConsent(const FakeConsent&) = delete;
    FakeConsent& operator=(const FakeConsent&) = delete;

    void Change(bool isSet, bool isKindral) {
        set = isSet;
        kindral = isKindral;
        for (auto& listener : changed) listener();
    }
    void AdvertisingIdReady() {
        advertisingIdReady = true;
        auto waiting = std::move(waitingForAdvertisingId);
        for (auto& action : waiting) action();
    }

    bool set = false;
    bool kindral = false;
    bool advertisingIdReady = false;
    std::vector<std::function<void()>> changed;
    std::vector<std::function<void()>> waitingForAdvertisingId;
};

// The shared analytics log of a data folder, one JSON object a line; empty when absent.
inline std::vector<Engine::Json> AnalyticsLogLines(const std::filesystem::path& dataDir) {
    std::vector<Engine::Json> lines;
    std::ifstream in(dataDir / Platform::AnalyticsLog::FileName);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

}  // namespace Testing
