target_sources(engine PRIVATE ${MODULE_DIR}/Json.cpp)
