/*
 * Puts an experiment request's URL together in the constructor and leaves it in url. GetUrl picks
 * the base by source, the application's identity and the user id form the query, and Build hands
 * all three to the kit's UrlBuilder.
 */
#include "rewards/Experiments/Data/KRUrl.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "rewards/Experiments/Data/KRUrlSettings.h"

namespace Kindral::Experimentes {

std::string KRUrl::API_BASE_URL_DEFAULT() { return OvKit::OvNetworkingSettings::i().apiBaseUrlDefault; }

std::string KRUrl::API_TEST_URL_DEFAULT() { return KRUrlSettings::i().apiTestUrlDefault; }

KRUrl::KRUrl(std::string userId, std::string endPoint, EndPointSource source) {
    const std::string base = GetUrl(source);
    const QueryData data = {
        {"packageId", Engine::Application::Identifier()},
        {"gameVersion", Engine::Application::Version()},
        {"userId", std::move(userId)},
    };
    url = Build(base, endPoint, data);
}

std::string KRUrl::GetUrl(EndPointSource type) {
    switch (type) {
        case EndPointSource::Default: return API_BASE_URL_DEFAULT();
        case EndPointSource::FromFirebase: return GetFirebaseUrl();
        case EndPointSource::Test: return API_TEST_URL_DEFAULT();
    }
    // Reached only by a number cast to the enum, such as 3, because each named source returns
    // inside the switch.
    throw std::out_of_range("type");
}

std::string KRUrl::GetFirebaseUrl() {
    // Every call makes the remote value anew with the built-in URL as its default. This must come
    // before the read below, since apiBaseURL is empty until then.
    apiBaseURL.emplace(API_BASE_URL, API_BASE_URL_DEFAULT());
    return OvKit::UrlBuilder::UsableBaseUrl(apiBaseURL->Value(), API_BASE_URL_DEFAULT());
}

std::string KRUrl::Build(const std::string& baseUrl, const std::string& endpoint, const std::optional<QueryData>& data) {
    return OvKit::UrlBuilder::Build(baseUrl, endpoint, data);
}

std::string KRUrl::ToParamsString(const std::optional<QueryData>& data, bool isAppendSymbol) {
    return OvKit::UrlBuilder::ToParamsString(data, isAppendSymbol);
}

}  // namespace Kindral::Experimentes
