#pragma once

#include <optional>
#include <string>

#include "kit/KindralApi/Requests/Status/AndroidStatus.h"

namespace KindralApi {

// What the client keeps of the platform's status answer.
struct StatusResponse {
    // The platform's user id for this player; an identifier: never log it.
    std::string userId;
    // Copied from the answer; nothing reads it.
    bool examinationRequired = false;
    std::optional<Requests::Status::AdsConfiguration> configuration;
    // The lift-off coefficient; "" when the answer has none.
    std::string lft;

    // The stand-in after a failed status call: everything empty, no configuration. One per process.
    static const StatusResponse& Empty();
};

}  // namespace KindralApi
