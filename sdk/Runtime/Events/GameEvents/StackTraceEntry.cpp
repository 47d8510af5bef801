/*
 * Builds stack-trace records and their text. Construction stamps an id and the current frame; the
 * stack text comes from the caller or from the C library's backtrace calls.
 */
#include "sdk/Runtime/Events/GameEvents/StackTraceEntry.h"

#include <execinfo.h>

#include <cstdlib>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace MorvaneSDK::Events::Game_Events {
namespace {

// The upper bound is exclusive, so the largest 32-bit value is never drawn; negative ids are
// normal.
std::int32_t DrawId() {
    return Engine::Random::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

std::int32_t CurrentFrame() {
    // Without a current runtime there is no frame to read, so the entry gets frame 0.
    if (!Engine::Runtime::TryCurrent()) return 0;
    return Engine::Mathf::SaturatingToInt(static_cast<double>(Engine::Time::FrameCount()));
}

}  // namespace

StackTraceEntry::StackTraceEntry(std::string stackTrace)
    : _id(DrawId()), _frameCount(CurrentFrame()), _stackTrace(std::move(stackTrace)) {}

// Still counts as constructed with a value, so ToString prints [null] although the stored any is
// empty.
StackTraceEntry::StackTraceEntry(std::string stackTrace, std::nullptr_t)
    : StackTraceEntry(std::move(stackTrace), std::any{}, "null") {}

StackTraceEntry::StackTraceEntry(std::string stackTrace, std::any value, std::string valueText)
    : _id(DrawId()),
      _frameCount(CurrentFrame()),
      _stackTrace(std::move(stackTrace)),
      _value(std::move(value)),
      valueText_(std::move(valueText)),
      _constructedWithValue(true) {}

StackTraceEntry StackTraceEntry::Create() { return StackTraceEntry(CurrentStackTrace()); }

std::string StackTraceEntry::ToString() const {
    // Value text "5" at frame 120 gives "120   [5] " and then the stack.
    if (_constructedWithValue) return fmt::format("{1}   [{0}] {2}", valueText_, _frameCount, _stackTrace);
    return fmt::format("{0} {1}", _frameCount, _stackTrace);
}

std::string StackTraceEntry::CurrentStackTrace() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    if (!symbols) return text;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        text += symbols[i];
        text += '\n';
    }
    // The strings lie in the same block as the pointer array, so this one free releases them all.
    std::free(symbols);
    return text;
}

}  // namespace MorvaneSDK::Events::Game_Events
