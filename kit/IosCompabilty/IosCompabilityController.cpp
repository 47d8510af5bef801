/*
 * Puts the "IosFixer: " prefix on messages and passes them to OvLogger.
 */
#include "kit/IosCompabilty/IosCompabilityController.h"

#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit {

void IosCompabilityController::Log(const std::string& msg) { OvLogger::Log("IosFixer: " + msg, false, false); }

}  // namespace OvKit
