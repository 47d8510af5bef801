target_sources(platform PRIVATE ${MODULE_DIR}/AdSettings.cpp)
