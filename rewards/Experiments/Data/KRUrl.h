#pragma once

#include <optional>
#include <string>

#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "rewards/Experiments/Data/EndPointSource.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Kindral::Experimentes {

// The URL of one experiment request: the base chosen by the source, the endpoint, and the query
// packageId, gameVersion, userId (empty values left out). The URL carries an identifier: never
// log it in the clear.
class KRUrl {
public:
    using QueryData = OvKit::UrlBuilder::QueryData;

    static constexpr const char* API_BASE_URL = "kr_api_base_url";
    // The built-in production and test base URLs (settings).
    static std::string API_BASE_URL_DEFAULT();
    static std::string API_TEST_URL_DEFAULT();

    // Throws std::out_of_range naming "type" for a source outside the three.
    KRUrl(std::string userId, std::string endPoint, EndPointSource source);

    std::string GetUrl(EndPointSource type);
    // The remote base URL (else the one cached by an earlier run, else the built-in one); a value
    // that is neither https nor loopback gives the built-in one.
    std::string GetFirebaseUrl();

    // baseUrl + "/" + endpoint + "?" + the query, every trailing "?" removed.
    static std::string Build(const std::string& baseUrl, const std::string& endpoint, const std::optional<QueryData>& data);
    static std::string ToParamsString(const std::optional<QueryData>& data, bool isAppendSymbol = false);

    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>> apiBaseURL;
    std::string url;
};

}  // namespace Kindral::Experimentes
