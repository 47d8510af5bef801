target_sources(platform PRIVATE
  ${MODULE_DIR}/ConsentSdk.cpp
  ${MODULE_DIR}/ConsentStore.cpp
  ${MODULE_DIR}/DesktopConsentPlatform.cpp
  ${MODULE_DIR}/FirstLayerBanner.cpp
  ${MODULE_DIR}/Ruleset.cpp
  ${MODULE_DIR}/ScriptedConsentPlatform.cpp
  ${MODULE_DIR}/TcString.cpp
  ${MODULE_DIR}/UsPrivacyString.cpp)
