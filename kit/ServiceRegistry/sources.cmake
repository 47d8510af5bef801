target_sources(kit PRIVATE ${MODULE_DIR}/ServiceRegistry.cpp)
