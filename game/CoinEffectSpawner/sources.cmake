target_sources(game PRIVATE ${MODULE_DIR}/CoinEffectSpawner.cpp)
