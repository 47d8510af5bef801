target_sources(kit PRIVATE
  ${MODULE_DIR}/PreATT.cpp
  ${MODULE_DIR}/PreATTView.cpp)
