target_sources(kit PRIVATE
  ${MODULE_DIR}/FirebaseInitializer.cpp
  ${MODULE_DIR}/FirebaseLogger.cpp)
