target_sources(engine PRIVATE
  ${MODULE_DIR}/DeviceProfile.cpp
  ${MODULE_DIR}/Screen.cpp
  ${MODULE_DIR}/SystemInfo.cpp)
