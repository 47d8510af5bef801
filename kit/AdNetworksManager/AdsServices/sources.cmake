target_sources(kit PRIVATE
  ${MODULE_DIR}/AdNetworksSendStats.cpp
  ${MODULE_DIR}/AdsCounter.cpp
  ${MODULE_DIR}/AdUnitShowCapMultiKey.cpp)
