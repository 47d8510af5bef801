/*
 * Turns this thread's OpenSSL error queue into one message, oldest error first. Reading an entry
 * removes it, so a later failure does not report errors already taken here.
 */
#include "engine/crypto/OpenSslError.h"

#include <openssl/err.h>

namespace Engine::detail {

std::string TakeOpenSslError(std::string_view what) {
    std::string message(what);
    bool first = true;
    while (unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof(buffer));
        message += first ? ": " : "; ";
        message += buffer;
        first = false;
    }
    if (first) {
        message += ": no detail from OpenSSL";
    }
    return message;
}

void ClearOpenSslErrors() { ERR_clear_error(); }

}  // namespace Engine::detail
