target_sources(kit PRIVATE ${MODULE_DIR}/Coroutines.cpp ${MODULE_DIR}/ConditionWaitActionQueue.cpp)
