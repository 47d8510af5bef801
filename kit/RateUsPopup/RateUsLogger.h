#pragma once

#include "kit/RateUsPopup/IRateUs.h"

namespace OvKit {

struct RateUsPopupControllerSettings;

// Writes "RateUs: " lines through the kit logger when the settings' isLog is on.
class RateUsLogger final : public ILogger {
public:
    explicit RateUsLogger(const RateUsPopupControllerSettings& settings) : settings_(settings) {}
    void Log(const std::string& message) override;

private:
    const RateUsPopupControllerSettings& settings_;
};

}  // namespace OvKit
