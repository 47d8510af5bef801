target_sources(kit PRIVATE ${MODULE_DIR}/MobileNativePopupsController.cpp)
