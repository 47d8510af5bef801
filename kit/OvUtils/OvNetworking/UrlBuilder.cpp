/*
 * Puts together the API's request addresses from a base URL, an endpoint and a query. The base
 * comes from remote configuration and is checked before use: an unusable value is replaced by the
 * built-in default and warned about. The query is built separately, so it can also be appended to
 * an address that already has one.
 */
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <set>

#include "engine/http/Url.h"
#include "engine/log/Log.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

bool UrlBuilder::IsUsableBaseUrl(const std::string& url) {
    const auto sep = url.find("://");
    if (sep == std::string::npos) return false;
    const std::string scheme = Lower(url.substr(0, sep));
    std::string authority = url.substr(sep + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // With a user part, the text in front of "@" can be mistaken for the host, so such a base is
    // refused outright.
    if (authority.find('@') != std::string::npos) return false;
    std::string host;
    // An IPv6 host contains colons itself, so it is read up to the closing bracket; cutting at the
    // first ":" would break "[::1]:8080" apart.
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(1, close - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    host = Lower(host);
    if (host.empty() || std::any_of(host.begin(), host.end(), [](unsigned char c) { return std::isspace(c) || std::iscntrl(c); }))
        return false;
    if (scheme == "https") return true;
    return scheme == "http" && IsLoopbackHost(host);
}

std::string UrlBuilder::UsableBaseUrl(const std::string& candidate, const std::string& fallback) {
    // A candidate equal to the fallback is returned unchecked, so a default that is empty or
    // unusual causes no warning.
    if (candidate == fallback || IsUsableBaseUrl(candidate)) return candidate;
    // Kept for the run so the warning is written once per value.
    static std::set<std::string> rejected;
    // The insert reports true the first time a value is seen, so later reads of the same rejected
    // value return the fallback quietly.
    if (rejected.insert(candidate).second)
        Engine::Log::Warning("UrlBuilder: the remote API base address is neither https nor loopback; the built-in one is used");
    return fallback;
}

std::string UrlBuilder::API_BASE_URL_DEFAULT() { return OvNetworkingSettings::i().apiBaseUrlDefault; }

std::string UrlBuilder::ApiBaseUrl() {
    // A fresh cached value on every read, so a newer fetch or cache is always seen.
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string> apiBaseURL(API_BASE_URL, API_BASE_URL_DEFAULT());
    // The default serves both as the cached value's own default and as the fallback here, so
    // having no remote value gives it without a warning.
    return UsableBaseUrl(apiBaseURL.Value(), API_BASE_URL_DEFAULT());
}

std::string UrlBuilder::Build(const std::string& baseUrl, const std::string& endpoint, const std::optional<QueryData>& data) {
    // Endpoint "games" with id=7 gives base + "/games?id=7"; without a query the "?" is left at
    // the end and removed below. Slashes are not merged, so the base should not end in one.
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
        // The pairs a=1, b without a value and c="x y" give "a=1&c=x%20y". The separator depends
        // on what has been written and not on the position, so a skipped first pair leaves no
        // leading "&".
        if (!value || value->empty()) continue;
        if (!query.empty()) query += '&';
        query += Engine::Url::Escape(key);
        query += '=';
        query += Engine::Url::Escape(*value);
    }
    // An empty query stays empty, so appending the result to an address adds no stray "&".
    if (isAppendSymbol && !query.empty()) query.insert(query.begin(), '&');
    return query;
}

}  // namespace OvKit
