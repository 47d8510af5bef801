target_sources(engine PRIVATE
  ${MODULE_DIR}/Network.cpp
  ${MODULE_DIR}/PingOperation.cpp)
