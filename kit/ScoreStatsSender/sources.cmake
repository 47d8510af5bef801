target_sources(kit PRIVATE
  ${MODULE_DIR}/NetworkStatsSender.cpp
  ${MODULE_DIR}/RsaKeyXml.cpp
  ${MODULE_DIR}/ScoreEncryption.cpp
  ${MODULE_DIR}/ScoreSenderUtils.cpp)
