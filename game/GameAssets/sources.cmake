target_sources(game PRIVATE ${MODULE_DIR}/GameAssets.cpp)
