target_sources(kit PRIVATE
  ${MODULE_DIR}/AdNetworksSettingsExt.cpp
  ${MODULE_DIR}/AdUnitSettingBase.cpp
  ${MODULE_DIR}/RemoteAdUnitsInitializer.cpp
  ${MODULE_DIR}/SettingInterstitial.cpp)
