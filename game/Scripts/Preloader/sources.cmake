target_sources(game PRIVATE ${MODULE_DIR}/Preloader.cpp ${MODULE_DIR}/PreloaderWindow.cpp)
