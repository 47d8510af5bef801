#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"

namespace OvKit {
class ConditionWaitActionQueue;
}

namespace OvKit::AdNetworks {

// Fetches this application's ad unit ids once the identifier getters are done: from the rewards
// platform's "get/adUnitIds" (Basic credentials, the request's default tries), else from the
// public fallback file, else nothing (the built-in ids stay). A body that is no id record counts
// as a failure of the request that brought it, so IsReady is always reached. The start-up chain
// makes one, waits for IsReady and hands the settings through ApplySettings before the ads
// facade initialises. Main thread only; dropping it mid-request drops the answer.
class RemoteAdUnitsInitializer {
public:
    static constexpr const char* PATH = "get/adUnitIds";
    static constexpr const char* FALLBACK_PATH_PREFIX = "public-vestrel/conf/default_ad_unit_ids_";

    // The answer of the platform and of the fallback file alike.
    struct RemoteAdIdsData {
        std::string banner_ad_unit_id;
        std::string rewarded_ad_unit_id;
        std::string interstitial_ad_unit_id;
        std::string interstitial_high_ad_unit_id;
        std::string interstitial_medium_ad_unit_id;

        ENGINE_JSON_RECORD(RemoteAdIdsData, banner_ad_unit_id, rewarded_ad_unit_id, interstitial_ad_unit_id,
                           interstitial_high_ad_unit_id, interstitial_medium_ad_unit_id)
    };

    // Starts at once: the request leaves as soon as the identifier getters are done.
    RemoteAdUnitsInitializer();
    ~RemoteAdUnitsInitializer();
    RemoteAdUnitsInitializer(const RemoteAdUnitsInitializer&) = delete;
    RemoteAdUnitsInitializer& operator=(const RemoteAdUnitsInitializer&) = delete;

    bool IsReady() const;
    // The parsed reply; nothing until one arrived, and for good when both sources failed.
    const std::optional<RemoteAdIdsData>& dataRemote() const;
    // Writes a parsed reply's ids into settings (in place) and returns them. A reply's empty or
    // missing id leaves the built-in id of that kind in place (logged).
    AdNetworksSettings& ApplySettings(AdNetworksSettings& settings) const;
    void ConditionsMet();

    // The reply's ids into settings, as ApplySettings writes them.
    static AdNetworksSettings& Apply(const RemoteAdIdsData& data, AdNetworksSettings& settings);
    // The fallback file's address on the settings' storage host.
    static std::string FallbackUrl();
    // The id record of a body: a JSON object whose members, where present, are texts.
    static std::optional<RemoteAdIdsData> Parse(const std::string& body);

private:
    struct State;
    static void RequestData(std::shared_ptr<State> state);
    static void RequestFallbackData(std::shared_ptr<State> state);
    static bool OnDataRecieved(State& state, const std::string& body);
    static void Log(const std::string& message, bool isSensitiveData = false);

    std::shared_ptr<State> state_;
    std::unique_ptr<ConditionWaitActionQueue> waitIdentifiers_;
};

}  // namespace OvKit::AdNetworks
