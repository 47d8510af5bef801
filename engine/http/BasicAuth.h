#pragma once

#include <string>
#include <string_view>

namespace Engine {

class BasicAuth {
public:
    static constexpr std::string_view HeaderName = "Authorization";

    // "Basic " + standard Base64 of user + ":" + password, the bytes taken as given.
    // The result is a credential: never log it.
    static std::string HeaderValue(std::string_view user, std::string_view password);
};

}  // namespace Engine
