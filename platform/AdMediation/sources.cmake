target_sources(platform PRIVATE
  ${MODULE_DIR}/DesktopMediationSdk.cpp
  ${MODULE_DIR}/MediationCallbacks.cpp
  ${MODULE_DIR}/MediationSdk.cpp
  ${MODULE_DIR}/MediationTypes.cpp
  ${MODULE_DIR}/ScriptedMediationSdk.cpp
  ${MODULE_DIR}/TestAdsSettings.cpp
  ${MODULE_DIR}/TestAdViews.cpp)
