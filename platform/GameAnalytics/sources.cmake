target_sources(platform PRIVATE
  ${MODULE_DIR}/DesktopGameAnalytics.cpp
  ${MODULE_DIR}/GameAnalytics.cpp
  ${MODULE_DIR}/GameAnalyticsSettings.cpp
  ${MODULE_DIR}/GameAnalyticsTypes.cpp
  ${MODULE_DIR}/ScriptedGameAnalytics.cpp)
