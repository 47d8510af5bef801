target_sources(sdk PRIVATE ${MODULE_DIR}/MorvaneApp.cpp)
