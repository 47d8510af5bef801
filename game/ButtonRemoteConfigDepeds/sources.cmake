target_sources(game PRIVATE ${MODULE_DIR}/ButtonRemoteConfigDepeds.cpp)
