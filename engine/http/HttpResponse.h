#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpError {
    None,
    // The request's time-out ran out first.
    Timeout,
    // No usable answer: connection refused, DNS, TLS, a broken transfer, a malformed URL.
    Connection,
    // HttpClient::Cancel.
    Cancelled,
    // The server answered with a status of 400 or above.
    Status,
    // The answer's body was longer than the request's maxBodyBytes.
    TooLarge,
    // Refused before sending: a header would have broken the request's form.
    InvalidRequest,
};

// "none", "time-out", "connection", "cancelled", "status", "too large", "invalid request".
std::string_view HttpErrorName(HttpError error);

struct HttpResponse {
    HttpError error = HttpError::None;
    // 0 when no answer arrived.
    int status = 0;
    // The answer's body; kept for an error status too, but it is never a success then. Empty
    // for TooLarge.
    std::string body;
    // Of the final answer after redirects, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    // libcurl's message, "HTTP <status>" for an error status, our own for TooLarge and
    // InvalidRequest, empty on success.
    std::string errorMessage;

    bool Ok() const { return error == HttpError::None; }
    // The first header of that name, ignoring case; empty when absent.
    std::string Header(std::string_view name) const;
};

}  // namespace Engine
