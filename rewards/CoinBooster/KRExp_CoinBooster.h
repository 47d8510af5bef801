#pragma once

#include <string>

#include "rewards/Experiments/KR_Experiment.h"

namespace Kindral::Experimentes::Implementations {

// The coin-booster experiment: parameter 0 is the seconds of eligible play before the booster
// offer opens by itself, parameter 1 the seconds one granted booster lasts. No code defaults:
// without an answer that carries them the feature stays off.
class KRExp_CoinBooster final : public KR_Experiment {
public:
    std::string VariantName() const override { return "CoinBooster"; }
    std::string EndPoint() const override { return "android/coins-booster-configuration"; }

    int BoosterPopUpTime() const { return GetParameter(0); }
    int BoosterDuration() const { return GetParameter(1); }
};

}  // namespace Kindral::Experimentes::Implementations
