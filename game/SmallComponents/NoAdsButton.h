#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Switches ads off for good through the ads facade.
class NoAdsButton final : public Engine::Component {
public:
    void BuyNoAds();
};

}  // namespace Ricolith
