target_sources(kit PRIVATE
  ${MODULE_DIR}/FileDownloader.cpp
  ${MODULE_DIR}/OvNetworking.cpp
  ${MODULE_DIR}/OvNetworkingSettings.cpp
  ${MODULE_DIR}/OvWebRequest.cpp
  ${MODULE_DIR}/UrlBuilder.cpp)
