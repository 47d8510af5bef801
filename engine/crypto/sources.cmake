target_sources(engine PRIVATE
  ${MODULE_DIR}/Aes256Cbc.cpp
  ${MODULE_DIR}/Base64.cpp
  ${MODULE_DIR}/Digest.cpp
  ${MODULE_DIR}/OpenSslError.cpp
  ${MODULE_DIR}/RsaKeyPair.cpp
  ${MODULE_DIR}/Utf8.cpp)
target_link_libraries(engine PUBLIC OpenSSL::Crypto)
