/*
 * Reads a configuration text as an integer, a double or a boolean. The numeric readings trim white
 * space and one plus sign, then need std::from_chars to consume all that remains; the boolean
 * reading looks the lowered text up in two fixed lists. Each reading throws ConfigValueFormatError
 * with the original text when it fails.
 */
#include "platform/AppServices/ConfigValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

namespace Platform::AppServices {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A leading '+' that from_chars would refuse; a second sign stays and fails the parse.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" and a lone "+" stay as they are and are refused by from_chars.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

}  // namespace

std::int64_t ConfigValue::LongValue() const {
    const std::string_view text = WithoutPlus(Trimmed(text_));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The end check refuses trailing text such as "12abc", and the error check refuses overflow
    // such as "9223372036854775808".
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        throw ConfigValueFormatError(fmt::format("ConfigValue '{}' is not a long value", text_));
    return value;
}

double ConfigValue::DoubleValue() const {
    const std::string_view text = WithoutPlus(Trimmed(text_));
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars accepts "inf" and "nan", so the finite check is what turns them away.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw ConfigValueFormatError(fmt::format("ConfigValue '{}' is not a double value", text_));
    return value;
}

bool ConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> trueTexts{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 7> falseTexts{"0", "false", "f", "no", "n", "off", ""};
    // The text is not trimmed here: "TRUE" reads true, but " true" throws.
    const std::string lower = Lower(text_);
    if (std::find(trueTexts.begin(), trueTexts.end(), lower) != trueTexts.end()) return true;
    if (std::find(falseTexts.begin(), falseTexts.end(), lower) != falseTexts.end()) return false;
    throw ConfigValueFormatError(fmt::format("ConfigValue '{}' is not a boolean value", text_));
}

}  // namespace Platform::AppServices
