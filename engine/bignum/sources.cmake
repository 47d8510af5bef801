target_sources(engine PRIVATE ${MODULE_DIR}/BigInteger.cpp)
target_link_libraries(engine PUBLIC PkgConfig::GMPXX)
