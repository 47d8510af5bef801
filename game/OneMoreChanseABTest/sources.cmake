target_sources(game PRIVATE ${MODULE_DIR}/OneMoreChanseABTest.cpp)
