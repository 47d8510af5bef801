target_sources(game PRIVATE ${MODULE_DIR}/RectTransformExtensions.cpp)
