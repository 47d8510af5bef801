target_sources(platform PRIVATE
  ${MODULE_DIR}/HeaderBiddingSdk.cpp
  ${MODULE_DIR}/RecordingHeaderBiddingSdk.cpp)
