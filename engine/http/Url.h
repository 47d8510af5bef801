#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Url {
public:
    // Percent-encoding for a query key or value: ASCII letters, digits, "-", ".", "_" and "~"
    // stay; every other byte (UTF-8 text goes byte by byte) becomes "%" and two upper-case hex digits.
    static std::string Escape(std::string_view text);
};

}  // namespace Engine
