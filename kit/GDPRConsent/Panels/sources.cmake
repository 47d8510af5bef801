target_sources(kit PRIVATE
  ${MODULE_DIR}/CPPAPanel.cpp
  ${MODULE_DIR}/GDPRPanel.cpp
  ${MODULE_DIR}/UserConsentPanelHolder.cpp
  ${MODULE_DIR}/UserConsentPanelTemplate.cpp)
