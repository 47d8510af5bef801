#pragma once

#include <string>
#include <vector>

namespace OvKit {

// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// One entry of the service registry: a service class by its own name and its creation entry.
struct ServiceType {
    std::string name;
    void (*initializeService)() = nullptr;
};

// The bootstrap: creates every enabled kit service once per process, before the first scene.
// The table of services and the start-up hook over it are defined by the service registry
// (kit/ServiceRegistry), the one module that includes every service; this module includes none.
class AppInit {
    friend struct OvKit::KitStateAccess;

public:
    static bool IsInited() { return isInited_; }

    // The start-up hook: the program calls it after the engine exists and before the first scene loads.
    static void OnRuntimeInitialized();
    // 0 for "ServicesInitializer", 999 for every other name.
    static int getOrder(const std::string& className);
    // Every service class, in registry order, before filtering.
    static std::vector<ServiceType> GetTypesInit();

    // The bootstrap over a given registry (the start-up hook passes GetTypesInit()).
    static void InitializeServices(const std::vector<ServiceType>& registry);

private:
    static inline bool isInited_ = false;
};

}  // namespace OvKit
