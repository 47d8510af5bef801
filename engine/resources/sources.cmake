target_sources(engine PRIVATE ${MODULE_DIR}/Resources.cpp)
