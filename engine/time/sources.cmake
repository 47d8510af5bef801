target_sources(engine PRIVATE ${MODULE_DIR}/Time.cpp ${MODULE_DIR}/Clocks.cpp ${MODULE_DIR}/DateTime.cpp)
