#pragma once

#include <cstdint>

#include "engine/json/Json.h"

namespace Platform::AdMediation {

// How the desktop mediation SDK plays test mode. Seconds are unscaled time: the SDK's clock
// does not stop with the game's. Read once, on first use, from the optional resource
// "AdMediation/TestAds" (assets/AdMediation/TestAds.json); RICOLITH_TEST_ADS_FILL_RATE (0 to 1)
// and RICOLITH_TEST_ADS_FAILED_LOADS override the fill rate and the failed first loads.
struct TestAdsSettings {
    static constexpr const char* ResourcePath = "AdMediation/TestAds";
    static constexpr const char* FillRateEnvironmentVariable = "RICOLITH_TEST_ADS_FILL_RATE";
    static constexpr const char* FailedLoadsEnvironmentVariable = "RICOLITH_TEST_ADS_FAILED_LOADS";

    float initDelay = 1.0f;
    float loadDelay = 1.5f;
    // Share of loads that fill, 0 to 1 (clamped).
    float fillRate = 1.0f;
    // The first loads of every ad unit that fail before any fills.
    int failedFirstLoads = 0;
    // A full-screen ad offers its close button after this long on screen.
    float closeButtonAfter = 3.0f;
    // A rewarded ad grants its reward after this long on screen.
    float rewardAfter = 6.0f;
    // Headless runs have no one to press close: a full-screen ad closes itself this long after
    // its close button (for rewarded ads, after its reward) would be offered.
    float headlessCloseDelay = 0.5f;
    // A created banner loads a new ad this often.
    float bannerRefresh = 30.0f;
    double interstitialRevenue = 0.0012;
    double rewardedRevenue = 0.0085;
    double bannerRevenue = 0.00015;
    std::uint64_t seed = 1;

    ENGINE_JSON_RECORD(TestAdsSettings, initDelay, loadDelay, fillRate, failedFirstLoads, closeButtonAfter, rewardAfter,
                       headlessCloseDelay, bannerRefresh, interstitialRevenue, rewardedRevenue, bannerRevenue, seed)

    // Values out of range made sane (negative delays are 0, the fill rate 0 to 1), with a log line.
    void Sanitize();
    static TestAdsSettings& Current();
};

}  // namespace Platform::AdMediation
