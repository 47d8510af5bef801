target_sources(game PRIVATE ${MODULE_DIR}/GameManager.cpp)
