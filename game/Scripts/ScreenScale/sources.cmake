target_sources(game PRIVATE ${MODULE_DIR}/GameplayBoundsFitHandler.cpp)
