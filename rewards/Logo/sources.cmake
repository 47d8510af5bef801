target_sources(rewards PRIVATE
  ${MODULE_DIR}/KR_LogoButton.cpp
  ${MODULE_DIR}/KR_LogoPlacer.cpp
  ${MODULE_DIR}/Animations/KR_LogoAnimations.cpp
  ${MODULE_DIR}/Animations/KR_UI_LogoText.cpp)
