target_sources(engine PRIVATE
  ${MODULE_DIR}/BasicAuth.cpp
  ${MODULE_DIR}/HttpClient.cpp
  ${MODULE_DIR}/HttpResponse.cpp
  ${MODULE_DIR}/HttpSystem.cpp
  ${MODULE_DIR}/HttpTransfer.cpp
  ${MODULE_DIR}/Url.cpp)
target_link_libraries(engine PUBLIC CURL::libcurl OpenSSL::Crypto)
