target_sources(kit PRIVATE
  ${MODULE_DIR}/AdStatus.cpp
  ${MODULE_DIR}/LoadRetry.cpp
  ${MODULE_DIR}/MaxAdsBannerUnit.cpp
  ${MODULE_DIR}/MaxAdsInterstitialAdUnit.cpp
  ${MODULE_DIR}/MaxAdsRewardedAdUnitNew.cpp)
