#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    static constexpr double DefaultTimeoutSeconds = 30.0;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in this order; an empty value is sent as an empty header.
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent as is, for a POST only.
    std::string body;
    // Sent as "Content-Type" when not empty.
    std::string contentType;
    // The whole transfer, in seconds of real time; zero, less or NaN means DefaultTimeoutSeconds.
    double timeoutSeconds = DefaultTimeoutSeconds;

    static HttpRequest Get(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }

    static HttpRequest Post(std::string url, std::string body, std::string contentType) {
        HttpRequest request;
        request.method = HttpMethod::Post;
        request.url = std::move(url);
        request.body = std::move(body);
        request.contentType = std::move(contentType);
        return request;
    }
};

}  // namespace Engine
