target_sources(kit PRIVATE
  ${MODULE_DIR}/ServerResponseData.cpp
  ${MODULE_DIR}/VpnCheckerController.cpp
  ${MODULE_DIR}/VpnCheckerPanel.cpp
  ${MODULE_DIR}/VpnCheckerPopups.cpp
  ${MODULE_DIR}/VpnCheckerRequest.cpp
  ${MODULE_DIR}/VpnCheckerViews.cpp
  ${MODULE_DIR}/VpnDetector.cpp)
