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

    // The remote "kr_api_base_url", else the value cached by an earlier run, else the default.
    static std::string ApiBaseUrl();

    // baseUrl + "/" + endpoint + "?" + the query, with every trailing "?" removed.
    static std::string Build(const std::string& baseUrl, const std::string& endpoint, const std::optional<QueryData>& data);
    static std::string Build(const std::string& endpoint, const std::optional<QueryData>& data);
    // "k=v" pairs joined by "&", each key and value percent-encoded (RFC 3986 unreserved kept);
    // with isAppendSymbol a non-empty result gets a leading "&". No data: the empty text.
    static std::string ToParamsString(const std::optional<QueryData>& data, bool isAppendSymbol);
};

}  // namespace OvKit
