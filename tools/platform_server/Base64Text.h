#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tools {

// Standard Base64 (with "=" padding) for the server's checks.
std::string Base64Encode(std::string_view bytes);
// Nothing for text that is not standard Base64 with padding.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Tools
