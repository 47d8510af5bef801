#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MorvaneSDK::RemoteConfig {

// How remote texts read as numbers. Every parse is locale-independent: a device language never
// changes what a remote text means.
class RemoteValueText {
public:
    // A decimal 32-bit integer, white space around it and a leading sign allowed.
    static std::optional<int> ParseInt(std::string_view text);
    // Every ',' read as '.', then a 32-bit float: white space around it, a leading sign, a decimal
    // point and an exponent allowed, no thousands separators; infinities and NaN do not parse.
    static std::optional<float> ParseFloat(std::string_view text);
    // The word true or false in any letter case, white space around it allowed.
    static std::optional<bool> ParseBooleanWord(std::string_view text);

    // Shortest text that reads back as the same float ("2.5", "1000", "1e+20").
    static std::string FloatText(float value);
};

}  // namespace MorvaneSDK::RemoteConfig
