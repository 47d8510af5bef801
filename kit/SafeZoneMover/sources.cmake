target_sources(kit PRIVATE ${MODULE_DIR}/SafeAreaAdjust.cpp ${MODULE_DIR}/SafeZoneMover.cpp ${MODULE_DIR}/UIRotate.cpp ${MODULE_DIR}/PlatformGameObjectSwitcher.cpp)
