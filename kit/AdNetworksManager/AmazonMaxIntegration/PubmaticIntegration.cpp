/*
 * Puts a fixed tag before each message and passes it to the common logger.
 */
#include "kit/AdNetworksManager/AmazonMaxIntegration/PubmaticIntegration.h"

#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit::AdNetworks {

void PubmaticIntegration::Log(const std::string& message) { OvLogger::Log("[PubmaticIntegeation]:" + message); }

}  // namespace OvKit::AdNetworks
