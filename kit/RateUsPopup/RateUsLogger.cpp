/*
 * Reads the logging switch on each message, so a change in the referenced settings applies from
 * the next line.
 */
#include "kit/RateUsPopup/RateUsLogger.h"

#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/RateUsPopup/RateUsPopupControllerSettings.h"

namespace OvKit {

void RateUsLogger::Log(const std::string& message) {
    if (settings_.isLog) OvLogger::Log("RateUs: " + message, false, false);
}

}  // namespace OvKit
