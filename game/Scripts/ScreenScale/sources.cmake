target_sources(game PRIVATE ${MODULE_DIR}/GameplayBoundsFitHandler.cpp)
target_sources(game PRIVATE
  ${MODULE_DIR}/CanvasTabletScale.cpp
  ${MODULE_DIR}/ScreenScaler.cpp
  ${MODULE_DIR}/UIGameScreenAdjuster.cpp)
target_sources(game PRIVATE
  ${MODULE_DIR}/CameraAdjustField.cpp
  ${MODULE_DIR}/CameraScaleAdjust.cpp
  ${MODULE_DIR}/FastForwardButtonPosSetter.cpp
  ${MODULE_DIR}/FitKrBoosterButtonToAdaptiveUI.cpp
  ${MODULE_DIR}/ShadowRotate.cpp)
