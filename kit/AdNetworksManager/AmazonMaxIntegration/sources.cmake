target_sources(kit PRIVATE
  ${MODULE_DIR}/AdsLoaderAmazon.cpp
  ${MODULE_DIR}/AdsLoaderNormal.cpp
  ${MODULE_DIR}/AmazonIntergator.cpp
  ${MODULE_DIR}/MobileFuseIntegrator.cpp
  ${MODULE_DIR}/PubmaticIntegration.cpp)
