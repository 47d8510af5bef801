target_sources(sdk PRIVATE
  ${MODULE_DIR}/CachedRemoteEntry.cpp
  ${MODULE_DIR}/RemoteConfigSource.cpp
  ${MODULE_DIR}/RemoteGameConfig.cpp
  ${MODULE_DIR}/RemoteKeyTable.cpp
  ${MODULE_DIR}/RemoteValueText.cpp)
