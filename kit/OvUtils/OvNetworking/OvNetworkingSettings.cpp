/*
 * Decides whether a URL may receive the kit's own credentials. The URL is reduced to a lower-case
 * scheme and host, and the host is compared as a whole with the loopback names, the host of the
 * default base URL and the configured list. The port and the path play no part in the answer.
 */
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"

#include <algorithm>
#include <cctype>

namespace OvKit {
namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
};

// After the scheme, "me@Host:8443/v1?x=1" is cut to "me@Host:8443", then "Host:8443", then "host".
// Text without "://" leaves both parts empty, which the check below refuses.
UrlParts Split(const std::string& url) {
    UrlParts parts;
    const auto sep = url.find("://");
    if (sep == std::string::npos) return parts;
    parts.scheme = url.substr(0, sep);
    std::string rest = url.substr(sep + 3);
    // The path and query go first, so that an "@" or ":" inside them is not taken for part of the
    // host.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') rest = rest.substr(1, rest.find(']') - 1);
    else rest = rest.substr(0, rest.find(':'));
    for (auto* s : {&parts.scheme, &rest})
        std::transform(s->begin(), s->end(), s->begin(), [](unsigned char c) { return std::tolower(c); });
    parts.host = rest;
    return parts;
}

}  // namespace

bool OvNetworkingSettings::IsTrustedForCredentials(const std::string& url) const {
    const UrlParts target = Split(url);
    if (target.host.empty()) return false;
    const bool loopback = target.host == "127.0.0.1" || target.host == "localhost" || target.host == "::1";
    if (loopback) return target.scheme == "http" || target.scheme == "https";
    if (target.scheme != "https") return false;
    // An unset default gives an empty host, which matches nothing here because an empty target was
    // refused above.
    if (target.host == Split(apiBaseUrlDefault).host) return true;
    return std::any_of(trustedAuthHosts.begin(), trustedAuthHosts.end(), [&](const std::string& h) {
        std::string lower = h;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower == target.host;
    });
}

}  // namespace OvKit
