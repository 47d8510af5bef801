#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    static constexpr double DefaultTimeoutSeconds = 30.0;
    // Far above any answer the game and its services expect (configurations and API answers
    // of a few kilobytes), far below what would strain the device's memory.
    static constexpr std::size_t DefaultMaxBodyBytes = std::size_t{8} << 20;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in this order; an empty value is sent as an empty header. A name or value with a
    // carriage return, line feed or NUL fails the request (HttpError::InvalidRequest) unsent.
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent as is, for a POST only.
    std::string body;
    // Sent as "Content-Type" when not empty.
    std::string contentType;
    // The whole transfer, in seconds of real time; zero, less or NaN means DefaultTimeoutSeconds.
    double timeoutSeconds = DefaultTimeoutSeconds;
    // The longest answer body taken, in bytes; a longer one fails the request with
    // HttpError::TooLarge and no body. Zero means DefaultMaxBodyBytes.
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;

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
