target_sources(kit PRIVATE ${MODULE_DIR}/PlayerPrefsManager.cpp)
