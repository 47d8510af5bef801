#include "platform/GameAnalytics/GameAnalyticsTypes.h"

namespace Platform::GameAnalytics {

std::string ProgressionStatusName(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Undefined: return "Undefined";
        case GAProgressionStatus::Start: return "Start";
        case GAProgressionStatus::Complete: return "Complete";
        case GAProgressionStatus::Fail: return "Fail";
    }
    return std::to_string(static_cast<int>(status));
}

std::string ResourceFlowTypeName(GAResourceFlowType flowType) {
    switch (flowType) {
        case GAResourceFlowType::Undefined: return "Undefined";
        case GAResourceFlowType::Source: return "Source";
        case GAResourceFlowType::Sink: return "Sink";
    }
    return std::to_string(static_cast<int>(flowType));
}

}  // namespace Platform::GameAnalytics
