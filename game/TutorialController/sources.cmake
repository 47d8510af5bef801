target_sources(game PRIVATE ${MODULE_DIR}/TutorialController.cpp)
