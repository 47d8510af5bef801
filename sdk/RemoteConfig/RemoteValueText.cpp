/*
 * Turns remote texts into numbers and bools, and floats back into text, through from_chars and
 * to_chars, which ignore the locale. Each parse trims first and must then use up the whole text.
 * Bad text gives an empty optional, so it stays distinct from a real 0 or false.
 */
#include "sdk/RemoteConfig/RemoteValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace MorvaneSDK::RemoteConfig {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The result views the caller's characters, so it must not outlive them.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes '-' but not '+'.
std::string_view WithoutPlus(std::string_view text) {
    // Dropping the plus of "+-5" would leave a valid "-5", so a second sign keeps it and the parse
    // fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::optional<int> RemoteValueText::ParseInt(std::string_view text) {
    text = WithoutPlus(Trimmed(text));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // "12.5" stops at the point and "2147483648" is out of range, so both give nullopt.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> RemoteValueText::ParseFloat(std::string_view text) {
    std::string dotted(Trimmed(text));
    // "1,5" reads as 1.5 and "1,234" as 1.234, while "1,234.5" becomes "1.234.5" and is rejected.
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    const std::string_view t = WithoutPlus(dotted);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    // from_chars accepts "inf" and "nan", hence the finite test.
    if (t.empty() || error != std::errc{} || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> RemoteValueText::ParseBooleanWord(std::string_view text) {
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::string RemoteValueText::FloatText(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace MorvaneSDK::RemoteConfig
