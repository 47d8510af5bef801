target_sources(kit PRIVATE ${MODULE_DIR}/LiveRampController.cpp)
