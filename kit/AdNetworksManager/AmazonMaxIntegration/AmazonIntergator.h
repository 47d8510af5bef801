#pragma once

#include <memory>

#include "kit/AdNetworksManager/AdUnits/IAdsLoader.h"

namespace OvKit::AdNetworks {

// Starts the header-bidding SDK (testing and logging off) and makes the pre-bid loader from the
// slot ids of AmazonIntergatorSettings. Made once, first of all ad objects, by the ads facade.
class AmazonIntergator {
public:
    AmazonIntergator();
    // The loader every unit shares.
    std::shared_ptr<IAdsLoader> AdsLoader;

private:
    void InitNativeAmazon();
};

}  // namespace OvKit::AdNetworks
