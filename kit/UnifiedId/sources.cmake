target_sources(kit PRIVATE ${MODULE_DIR}/UnifiedIdController.cpp)
