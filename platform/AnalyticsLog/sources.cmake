target_sources(platform PRIVATE ${MODULE_DIR}/AnalyticsLog.cpp)
