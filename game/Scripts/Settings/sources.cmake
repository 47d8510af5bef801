target_sources(game PRIVATE ${MODULE_DIR}/SkinSettings.cpp ${MODULE_DIR}/ShopSettings.cpp ${MODULE_DIR}/PointerSettings.cpp
                            ${MODULE_DIR}/AdvertisementSettings.cpp)
