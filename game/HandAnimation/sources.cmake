target_sources(game PRIVATE ${MODULE_DIR}/HandPointer.cpp)
