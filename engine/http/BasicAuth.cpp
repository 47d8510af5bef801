#include "engine/http/BasicAuth.h"

#include <openssl/evp.h>

namespace Engine {

std::string BasicAuth::HeaderValue(std::string_view user, std::string_view password) {
    std::string pair;
    pair.reserve(user.size() + 1 + password.size());
    pair.append(user).append(1, ':').append(password);

    // EVP_EncodeBlock writes 4 characters per started 3 bytes, then a terminating zero.
    std::string encoded(4 * ((pair.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(pair.data()),
                                       static_cast<int>(pair.size()));
    encoded.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return "Basic " + encoded;
}

}  // namespace Engine
