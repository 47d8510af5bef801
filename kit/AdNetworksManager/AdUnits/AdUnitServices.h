#pragma once

#include <memory>

#include "kit/AdNetworksManager/AdUnits/IAdsLoader.h"

namespace OvKit::AdNetworks {

// What every unit shares: the loader. One is made by the ads facade's Initialize.
struct AdUnitServices {
    std::shared_ptr<IAdsLoader> loader;
};

}  // namespace OvKit::AdNetworks
