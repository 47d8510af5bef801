target_sources(game PRIVATE ${MODULE_DIR}/GameScenes.cpp ${MODULE_DIR}/GameplayScene.cpp ${MODULE_DIR}/GameplaySessionStarter.cpp)
