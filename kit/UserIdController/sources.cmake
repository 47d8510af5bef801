target_sources(kit PRIVATE ${MODULE_DIR}/UserIdController.cpp)
