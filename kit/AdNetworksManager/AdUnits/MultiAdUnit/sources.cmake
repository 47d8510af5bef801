target_sources(kit PRIVATE
  ${MODULE_DIR}/AdLoader.cpp
  ${MODULE_DIR}/AdRotator.cpp
  ${MODULE_DIR}/MaxAdsInterstitialMultiAdUnit.cpp
  ${MODULE_DIR}/WaterfallServices.cpp)
