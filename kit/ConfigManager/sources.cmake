target_sources(kit PRIVATE
  ${MODULE_DIR}/AppInit.cpp
  ${MODULE_DIR}/SerializableSettings.cpp)
