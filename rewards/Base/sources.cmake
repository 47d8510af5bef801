target_sources(rewards PRIVATE
  ${MODULE_DIR}/KRExtensions.cpp
  ${MODULE_DIR}/KRLog.cpp
  ${MODULE_DIR}/KRTime.cpp)
