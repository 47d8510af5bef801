target_sources(kit PRIVATE ${MODULE_DIR}/MonoBehaviourEvents.cpp)
