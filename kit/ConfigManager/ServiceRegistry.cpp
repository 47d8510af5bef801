#include "kit/ConfigManager/AppInit.h"

namespace OvKit {

// The service classes in the order they are declared in the program; the bootstrap moves
// ServicesInitializer to the front. A service joins this table when it is written.
std::vector<ServiceType> AppInit::GetTypesInit() {
    return {};
}

}  // namespace OvKit
