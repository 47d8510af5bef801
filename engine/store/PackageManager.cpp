/*
 * Holds the one package manager in use, creating the desktop one on first demand.
 */
#include "engine/store/PackageManager.h"

#include "engine/store/DesktopPackageManager.h"

namespace Engine {
namespace {
std::unique_ptr<IPackageManager>& Slot() {
    static std::unique_ptr<IPackageManager> manager;
    return manager;
}
}  // namespace

IPackageManager& PackageManager::Current() {
    if (!Slot()) Slot() = std::make_unique<DesktopPackageManager>();
    return *Slot();
}

// Destroys the previous manager, so references from Current must not outlive this call.
void PackageManager::Set(std::unique_ptr<IPackageManager> manager) { Slot() = std::move(manager); }

}  // namespace Engine
