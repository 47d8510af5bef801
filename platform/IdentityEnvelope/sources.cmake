target_sources(platform PRIVATE
  ${MODULE_DIR}/DesktopEnvelopeService.cpp
  ${MODULE_DIR}/EnvelopeManager.cpp
  ${MODULE_DIR}/ScriptedEnvelopeService.cpp)
