#pragma once

#include <memory>

#include "engine/store/IPackageManager.h"

namespace Engine {

// The process's package manager: the desktop one unless a test or platform sets another.
class PackageManager {
public:
    static IPackageManager& Current();
    static void Set(std::unique_ptr<IPackageManager> manager);
};

}  // namespace Engine
