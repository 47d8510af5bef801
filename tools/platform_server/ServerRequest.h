#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools {

// One request as the platform server received it.
struct ServerRequest {
    std::string method;
    // The request target exactly as sent: path and query, nothing decoded.
    std::string target;
    // Percent-decoded, without the query.
    std::string path;
    // The query as sent, without the "?".
    std::string rawQuery;
    // Decoded query pairs in the order sent ("+" reads as a space, as in a form).
    std::vector<std::pair<std::string, std::string>> params;
    // Every header received, sorted by name (values as sent).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first value of that query key; empty when absent.
    std::string Param(std::string_view key) const;
    bool HasParam(std::string_view key) const;
    // The first header of that name, ignoring case; empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

}  // namespace Tools
