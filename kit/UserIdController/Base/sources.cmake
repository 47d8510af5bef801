target_sources(kit PRIVATE
  ${MODULE_DIR}/UserIdAndroidPluginManager.cpp
  ${MODULE_DIR}/UserIdBase.cpp)
