target_sources(kit PRIVATE
  ${MODULE_DIR}/ElapsedTimeTracker.cpp
  ${MODULE_DIR}/TimeUtils.cpp)
