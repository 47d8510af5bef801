target_sources(kit PRIVATE
  ${MODULE_DIR}/AdStatus.cpp)
