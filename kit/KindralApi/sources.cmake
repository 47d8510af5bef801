target_sources(kit PRIVATE
  ${MODULE_DIR}/KindralApi.cpp
  ${MODULE_DIR}/KindralApiDependencies.cpp
  ${MODULE_DIR}/StatusResponse.cpp
  ${MODULE_DIR}/Requests/WebRequestTransfer.cpp)
