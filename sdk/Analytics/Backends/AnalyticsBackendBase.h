#pragma once

#include <string>

namespace MorvaneSDK::Analytics {

// One analytics back-end behind the event tracker. Main thread only.
class AnalyticsBackendBase {
public:
    virtual ~AnalyticsBackendBase() = default;

    virtual void Init() = 0;
    virtual void CustomEvent(const std::string& eventName) = 0;
    virtual void CustomProgressionStart(const std::string& progression01, const std::string& progression02,
                                        const std::string& progression03) = 0;
    virtual void CustomProgressionComplete(const std::string& progression01, const std::string& progression02,
                                           const std::string& progression03) = 0;
};

}  // namespace MorvaneSDK::Analytics
