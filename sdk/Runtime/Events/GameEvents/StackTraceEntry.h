#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "sdk/Runtime/Utils/TypeName.h"
#include "sdk/Runtime/Utils/ValueText.h"

namespace MorvaneSDK::Events::Game_Events {

// One recorded raise for debugging tools: a random id, the frame, the caller's stack and
// optionally the value. Entries are equal when their ids are.
class StackTraceEntry {
public:
    explicit StackTraceEntry(std::string stackTrace);
    // With a value that is absent (formatted as "null").
    StackTraceEntry(std::string stackTrace, std::nullptr_t);
    template <class V>
    StackTraceEntry(std::string stackTrace, const V& value)
        : StackTraceEntry(std::move(stackTrace), std::any(value), TextOf(value)) {}

    // With the current call stack.
    static StackTraceEntry Create();
    template <class V>
    static StackTraceEntry Create(const V& value) {
        return StackTraceEntry(CurrentStackTrace(), value);
    }

    std::int32_t Id() const { return _id; }
    std::int32_t FrameCount() const { return _frameCount; }
    const std::string& StackTrace() const { return _stackTrace; }
    const std::any& Value() const { return _value; }
    bool ConstructedWithValue() const { return _constructedWithValue; }

    bool Equals(const StackTraceEntry& other) const { return _id == other._id; }
    bool operator==(const StackTraceEntry& other) const { return Equals(other); }
    std::int32_t GetHashCode() const { return _id; }

    // With a value: frame count, three blanks, the value in square brackets, one blank, the
    // stack; without: frame count, one blank, the stack.
    std::string ToString() const;
    operator std::string() const { return ToString(); }  // NOLINT: converts to text implicitly

    static std::string CurrentStackTrace();

private:
    StackTraceEntry(std::string stackTrace, std::any value, std::string valueText);

    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (requires { Utils::ValueText(value); })
            return Utils::ValueText(value);
        else
            return Utils::TypeName<V>();
    }

    std::int32_t _id = 0;
    std::int32_t _frameCount = 0;
    std::string _stackTrace;
    std::any _value;
    std::string valueText_;
    bool _constructedWithValue = false;
};

}  // namespace MorvaneSDK::Events::Game_Events
