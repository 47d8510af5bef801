target_sources(kit PRIVATE ${MODULE_DIR}/OvFiles.cpp)
