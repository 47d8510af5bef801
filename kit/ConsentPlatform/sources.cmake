target_sources(kit PRIVATE
  ${MODULE_DIR}/ConsentRequirements.cpp
  ${MODULE_DIR}/DataProcessorTable.cpp
  ${MODULE_DIR}/UserCentricsConsentProvider.cpp
  ${MODULE_DIR}/UserCentricsController.cpp)
