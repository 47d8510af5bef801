#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

#include "engine/http/Url.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit {

std::string UrlBuilder::API_BASE_URL_DEFAULT() { return OvNetworkingSettings::i().apiBaseUrlDefault; }

std::string UrlBuilder::ApiBaseUrl() {
    // A fresh cached value on every read, so a newer fetch or cache is always seen.
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string> apiBaseURL(API_BASE_URL, API_BASE_URL_DEFAULT());
    return apiBaseURL.Value();
}

std::string UrlBuilder::Build(const std::string& baseUrl, const std::string& endpoint, const std::optional<QueryData>& data) {
    std::string url = baseUrl + "/" + endpoint + "?" + ToParamsString(data, false);
    while (!url.empty() && url.back() == '?') url.pop_back();
    return url;
}

std::string UrlBuilder::Build(const std::string& endpoint, const std::optional<QueryData>& data) {
    return Build(ApiBaseUrl(), endpoint, data);
}

std::string UrlBuilder::ToParamsString(const std::optional<QueryData>& data, bool isAppendSymbol) {
    if (!data) return {};
    std::string query;
    for (const auto& [key, value] : *data) {
        if (!value || value->empty()) continue;
        if (!query.empty()) query += '&';
        query += Engine::Url::Escape(key);
        query += '=';
        query += Engine::Url::Escape(*value);
    }
    if (isAppendSymbol && !query.empty()) query.insert(query.begin(), '&');
    return query;
}

}  // namespace OvKit
