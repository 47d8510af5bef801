target_sources(game PRIVATE
  ${MODULE_DIR}/ElasticSpawnFromSide.cpp
  ${MODULE_DIR}/Enlarge.cpp
  ${MODULE_DIR}/FadeIn.cpp
  ${MODULE_DIR}/FadeOnEnable.cpp
  ${MODULE_DIR}/FadeOut.cpp
  ${MODULE_DIR}/GameplayBackgroundColorHandler.cpp
  ${MODULE_DIR}/GUICanvas.cpp
  ${MODULE_DIR}/GUIEffect.cpp
  ${MODULE_DIR}/GUIElement.cpp
  ${MODULE_DIR}/MoveOffScreen.cpp
  ${MODULE_DIR}/Pulsate.cpp
  ${MODULE_DIR}/SpawnFromSide.cpp
  ${MODULE_DIR}/ConstantEffects/BouncingEffect.cpp
  ${MODULE_DIR}/ConstantEffects/IntermittentVisibility.cpp
  ${MODULE_DIR}/ConstantEffects/ShakingEffect.cpp)
