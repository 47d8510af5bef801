#pragma once

#include <string>

namespace Ricolith {

class Util {
public:
    // Seconds as text in one of the fixed formats ("0:00.00", "#0.0", ...); "error" for any other.
    static std::string FloatToTime(float toConvert, const std::string& format);
};

}  // namespace Ricolith
