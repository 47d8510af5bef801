target_sources(kit PRIVATE ${MODULE_DIR}/FirebaseCrashlyticsInitializer.cpp)
