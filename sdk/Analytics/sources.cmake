target_sources(sdk PRIVATE
  ${MODULE_DIR}/Actions/ActionTrackUIClick.cpp
  ${MODULE_DIR}/Backends/AnalyticsBackendEditor.cpp
  ${MODULE_DIR}/Backends/AnalyticsBackendFirebase.cpp
  ${MODULE_DIR}/Backends/AnalyticsBackendGA.cpp
  ${MODULE_DIR}/Backends/AnalyticsBackendWithBuffer.cpp
  ${MODULE_DIR}/Backends/EventData.cpp
  ${MODULE_DIR}/ConsentBridge.cpp
  ${MODULE_DIR}/Difficulty.cpp
  ${MODULE_DIR}/MorvaneEventTracker.cpp
  ${MODULE_DIR}/PlayerStatsController.cpp)
