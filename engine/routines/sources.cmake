target_sources(engine PRIVATE ${MODULE_DIR}/RoutineRunner.cpp)
