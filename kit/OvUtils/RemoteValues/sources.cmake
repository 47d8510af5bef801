target_sources(kit PRIVATE ${MODULE_DIR}/RemoteValues.cpp)
