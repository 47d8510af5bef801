target_sources(game PRIVATE ${MODULE_DIR}/RC_StopBounceWhenComplete.cpp)
