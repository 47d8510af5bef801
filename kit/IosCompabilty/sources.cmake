target_sources(kit PRIVATE ${MODULE_DIR}/IosCompabilityController.cpp ${MODULE_DIR}/AudioBugDetector.cpp)
