target_sources(engine PRIVATE ${MODULE_DIR}/Log.cpp)
