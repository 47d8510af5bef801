target_sources(kit PRIVATE
  ${MODULE_DIR}/FirebaseRemoteConfigController.cpp
  ${MODULE_DIR}/RemoteValuesSource.cpp)
