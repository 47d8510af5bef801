target_sources(kit PRIVATE
  ${MODULE_DIR}/AdNetworksManager.cpp
  ${MODULE_DIR}/AdsUtils.cpp
  ${MODULE_DIR}/BannerOverlay.cpp
  ${MODULE_DIR}/EarlyInters.cpp
  ${MODULE_DIR}/EarlyIntersDependencies.cpp
  ${MODULE_DIR}/RewardedButtonSetter.cpp)
