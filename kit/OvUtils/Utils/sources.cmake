target_sources(kit PRIVATE
  ${MODULE_DIR}/AppInstallChecker.cpp
  ${MODULE_DIR}/StoreLinks.cpp
  ${MODULE_DIR}/Version.cpp)
