target_sources(platform PRIVATE
  ${MODULE_DIR}/AndroidPlayer.cpp
  ${MODULE_DIR}/ContentReader.cpp
  ${MODULE_DIR}/DesktopIdentifierPlugin.cpp
  ${MODULE_DIR}/GaidGetter.cpp
  ${MODULE_DIR}/IdentifierPlugin.cpp
  ${MODULE_DIR}/PluginAnswers.cpp
  ${MODULE_DIR}/ScriptedIdentifierPlugin.cpp)
