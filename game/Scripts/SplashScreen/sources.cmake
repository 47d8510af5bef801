target_sources(game PRIVATE ${MODULE_DIR}/FadingSplashScreen.cpp)
