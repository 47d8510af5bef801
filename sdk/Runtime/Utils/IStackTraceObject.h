#pragma once

#include <any>
#include <vector>

#include "sdk/Runtime/Events/GameEvents/StackTraceEntry.h"

namespace MorvaneSDK::Utils {

// Stack-trace hooks of events and listeners, for debugging tools; the framework's own
// implementations keep no entries.
class IStackTraceObject {
public:
    virtual ~IStackTraceObject() = default;
    virtual const std::vector<Events::Game_Events::StackTraceEntry>& StackTraces() const = 0;
    virtual void AddStackTrace() = 0;
    virtual void AddStackTrace(const std::any& value) = 0;
};

}  // namespace MorvaneSDK::Utils
