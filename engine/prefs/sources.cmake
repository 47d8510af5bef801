target_sources(engine PRIVATE ${MODULE_DIR}/PreferenceStore.cpp ${MODULE_DIR}/CheckpointWorker.cpp ${MODULE_DIR}/PlayerPrefs.cpp)
