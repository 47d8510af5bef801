target_sources(kit PRIVATE
  ${MODULE_DIR}/RequestBase.cpp
  ${MODULE_DIR}/RequestIsCalifornia.cpp
  ${MODULE_DIR}/RequestIsGdpr.cpp)
