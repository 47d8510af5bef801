#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Platform::AppServices {

// Where a configuration value came from.
enum class ValueSource {
    // The key is not held: the value is the empty text.
    StaticValue,
    // An in-app default handed to the SDK.
    DefaultValue,
    // The activated remote configuration.
    RemoteValue,
};

// A typed reading of a text that the reading does not accept.
class ConfigValueFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One configuration value as the SDK hands it out: its text and readings of it.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }

    // Decimal, white space around and a leading sign allowed; throws ConfigValueFormatError.
    std::int64_t LongValue() const;
    // Decimal point and exponent in any locale, white space around and a leading sign allowed;
    // throws ConfigValueFormatError.
    double DoubleValue() const;
    // "1", "true", "t", "yes", "y", "on" read true and "0", "false", "f", "no", "n", "off" and the
    // empty text read false, in any letter case; anything else throws ConfigValueFormatError
    // "ConfigValue '<text>' is not a boolean value".
    bool BooleanValue() const;

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace Platform::AppServices
