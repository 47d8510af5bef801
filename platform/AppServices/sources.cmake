target_sources(platform PRIVATE
  ${MODULE_DIR}/Analytics.cpp
  ${MODULE_DIR}/AppServicesApp.cpp
  ${MODULE_DIR}/AppServicesSettings.cpp
  ${MODULE_DIR}/ConfigValue.cpp
  ${MODULE_DIR}/CrashReporter.cpp
  ${MODULE_DIR}/Messaging.cpp
  ${MODULE_DIR}/RemoteConfig.cpp)
