#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OvKit {

// The rewards platform API's addresses: a base URL from remote configuration, a path and a query.
class UrlBuilder {
public:
    // Query pairs in the order they are sent; an empty or missing value leaves its pair out.
    using QueryData = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static constexpr const char* API_BASE_URL = "kr_api_base_url";
    // The built-in default base URL (a setting).
    static std::string API_BASE_URL_DEFAULT();

    // The remote "kr_api_base_url", else the value cached by an earlier run, else the default;
    // a remote or cached value that is not usable (IsUsableBaseUrl) gives the default.
    static std::string ApiBaseUrl();

    // An address from remote configuration may stand for a built-in base: https, or http or https
    // on a loopback address (local runs and tests).
    static bool IsUsableBaseUrl(const std::string& url);
    // candidate when it is usable, else fallback, with one warning per run for each rejected value.
    static std::string UsableBaseUrl(const std::string& candidate, const std::string& fallback);

    // baseUrl + "/" + endpoint + "?" + the query, with every trailing "?" removed.
    static std::string Build(const std::string& baseUrl, const std::string& endpoint, const std::optional<QueryData>& data);
    static std::string Build(const std::string& endpoint, const std::optional<QueryData>& data);
    // "k=v" pairs joined by "&", each key and value percent-encoded (RFC 3986 unreserved kept);
    // with isAppendSymbol a non-empty result gets a leading "&". No data: the empty text.
    static std::string ToParamsString(const std::optional<QueryData>& data, bool isAppendSymbol);
};

}  // namespace OvKit
