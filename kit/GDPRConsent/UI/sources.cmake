target_sources(kit PRIVATE
  ${MODULE_DIR}/CPPAButton.cpp
  ${MODULE_DIR}/GDPRButton.cpp
  ${MODULE_DIR}/GdprClickableLink.cpp
  ${MODULE_DIR}/GdprCompanydepTextSetter.cpp
  ${MODULE_DIR}/GdprLinkButton.cpp
  ${MODULE_DIR}/PrivacyPolicyClickable.cpp
  ${MODULE_DIR}/RegimeButton.cpp
  ${MODULE_DIR}/SafeUrl.cpp)
