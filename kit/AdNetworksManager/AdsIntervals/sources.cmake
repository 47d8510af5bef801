target_sources(kit PRIVATE
  ${MODULE_DIR}/AdsIntervals.cpp
  ${MODULE_DIR}/IntervalsSettings.cpp
  ${MODULE_DIR}/RemoteInterval.cpp)
