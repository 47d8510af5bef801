target_sources(kit PRIVATE
  ${MODULE_DIR}/GDPRConsentProvider.cpp
  ${MODULE_DIR}/GdprConsentSettings.cpp
  ${MODULE_DIR}/UserConsentController.cpp)
