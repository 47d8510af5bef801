target_sources(kit PRIVATE
  ${MODULE_DIR}/ServicesInitializer.cpp
  ${MODULE_DIR}/ServicesInitializerDependencies.cpp)
