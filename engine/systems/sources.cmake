target_sources(engine PRIVATE ${MODULE_DIR}/StandardSystems.cpp)
