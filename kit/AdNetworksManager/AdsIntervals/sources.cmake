target_sources(kit PRIVATE
  ${MODULE_DIR}/AdsIntervals.cpp
  ${MODULE_DIR}/IntervalsSetting.cpp
  ${MODULE_DIR}/IntervalsSettings.cpp
  ${MODULE_DIR}/OnResumeAds.cpp
  ${MODULE_DIR}/Onboarding.cpp
  ${MODULE_DIR}/RemoteInterval.cpp)
