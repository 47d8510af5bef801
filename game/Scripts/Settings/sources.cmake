target_sources(game PRIVATE ${MODULE_DIR}/SkinSettings.cpp ${MODULE_DIR}/ShopSettings.cpp)
