target_sources(sdk PRIVATE ${MODULE_DIR}/MorvaneEventTracker.cpp)
