target_sources(kit PRIVATE
  ${MODULE_DIR}/CryptographyHelper.cpp
  ${MODULE_DIR}/EncryptionExt.cpp)
