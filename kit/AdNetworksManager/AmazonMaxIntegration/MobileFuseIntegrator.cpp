/*
 * Looks for either of two plug-in folders under the persistent data path; one is enough.
 */
#include "kit/AdNetworksManager/AmazonMaxIntegration/MobileFuseIntegrator.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"

namespace OvKit::AdNetworks {

bool MobileFuseIntegrator::IsMobileFuseInstalled() {
    const std::filesystem::path data = Engine::Application::PersistentDataPath();
    // With an error code, exists reports a file system error as false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(data / "Plugins/MobileFuse/Ads", ec) || std::filesystem::exists(data / "MobileFuse/Scripts/Ads", ec);
}

}  // namespace OvKit::AdNetworks
