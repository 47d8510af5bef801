target_sources(kit PRIVATE ${MODULE_DIR}/FirebaseMessagingController.cpp)
