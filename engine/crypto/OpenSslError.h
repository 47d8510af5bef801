#pragma once

#include <string>
#include <string_view>

namespace Engine::detail {

// "<what>: <OpenSSL's messages>", emptying this thread's OpenSSL error queue.
std::string TakeOpenSslError(std::string_view what);

// Drops whatever OpenSSL left in this thread's error queue.
void ClearOpenSslErrors();

}  // namespace Engine::detail
