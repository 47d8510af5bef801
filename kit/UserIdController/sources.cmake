target_sources(kit PRIVATE
  ${MODULE_DIR}/UserIdConsent.cpp
  ${MODULE_DIR}/UserIdController.cpp)
