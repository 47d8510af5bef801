target_sources(game PRIVATE ${MODULE_DIR}/PlatformDependentGameobjectSwitcher.cpp)
