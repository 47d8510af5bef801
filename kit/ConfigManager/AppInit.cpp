/*
 * Drops the services that settings disable, moves ServicesInitializer to the front and calls the
 * creation functions one after another. The done flag is set only after a pass in which nothing
 * threw, and it turns later calls into no-ops.
 */
#include "kit/ConfigManager/AppInit.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "kit/ConfigManager/SingletonMonolessSettings.h"

namespace OvKit {

int AppInit::getOrder(const std::string& className) { return className == "ServicesInitializer" ? 0 : 999; }

void AppInit::InitializeServices(const std::vector<ServiceType>& registry) {
    if (isInited_) return;
    const auto& disabled = SerializableSettings<SingletonMonolessSettings>::i().controllersDisabled;
    std::vector<ServiceType> types;
    for (const auto& type : registry)
        if (std::find(disabled.begin(), disabled.end(), type.name) == disabled.end()) types.push_back(type);
    // The sort must be stable because all other names share order 999: A, ServicesInitializer, B
    // becomes ServicesInitializer, A, B, with registry order kept among the rest.
    std::stable_sort(types.begin(), types.end(),
                     [](const ServiceType& a, const ServiceType& b) { return getOrder(a.name) < getOrder(b.name); });
    for (const auto& type : types) {
        if (!type.initializeService) continue;
        try {
            type.initializeService();
        } catch (const std::exception& e) {
            Engine::Log::Error("Service {} failed to start: {}; the services after it are not created", type.name, e.what());
            // Leaves isInited_ false, so another call would go through the list from the start,
            // including services already created.
            return;
        } catch (...) {
            Engine::Log::Error("Service {} failed to start; the services after it are not created", type.name);
            return;
        }
    }
    isInited_ = true;
}

}  // namespace OvKit
