target_sources(kit PRIVATE ${MODULE_DIR}/NetworkStatsSender.cpp)
