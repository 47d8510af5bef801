target_sources(kit PRIVATE ${MODULE_DIR}/DragTresholdFixer.cpp)
