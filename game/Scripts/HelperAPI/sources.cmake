target_sources(game PRIVATE ${MODULE_DIR}/PlayerPrefsManager.cpp ${MODULE_DIR}/TagManager.cpp)
