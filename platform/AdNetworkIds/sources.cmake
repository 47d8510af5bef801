target_sources(platform PRIVATE
  ${MODULE_DIR}/EnvelopeNetwork.cpp
  ${MODULE_DIR}/ExternalIdsNetwork.cpp
  ${MODULE_DIR}/IdentifierRecord.cpp
  ${MODULE_DIR}/MediationExtras.cpp
  ${MODULE_DIR}/UnifiedIdsNetwork.cpp)
