target_sources(kit PRIVATE ${MODULE_DIR}/OvLogger.cpp)
