/*
 * Holds one reply and builds its two usual kinds: Json keeps the default content type, while
 * Status switches to plain text for a reason. Neither checks that the body fits its type, so Json
 * needs text already serialised.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tools {

// What the platform server sends back for one request.
struct ServerAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;

    static ServerAnswer Json(std::string body, int status = 200) {
        ServerAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        return answer;
    }

    static ServerAnswer Status(int status, std::string body = {}) {
        ServerAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        answer.contentType = "text/plain";
        return answer;
    }
};

}  // namespace Tools
