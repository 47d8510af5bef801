target_sources(engine PRIVATE ${MODULE_DIR}/TypeRegistry.cpp)
