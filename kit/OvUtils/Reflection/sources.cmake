target_sources(kit PRIVATE ${MODULE_DIR}/ReflectionHelper.cpp)
