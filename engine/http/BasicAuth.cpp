/*
 * Joins user and password with a colon and encodes the pair as one, so "a" and "b" give "Basic
 * YTpi".
 */
#include "engine/http/BasicAuth.h"

#include "engine/crypto/Base64.h"

namespace Engine {

std::string BasicAuth::HeaderValue(std::string_view user, std::string_view password) {
    std::string pair;
    pair.reserve(user.size() + 1 + password.size());
    pair.append(user).append(1, ':').append(password);
    return "Basic " + Base64::Encode(std::string_view(pair));
}

}  // namespace Engine
