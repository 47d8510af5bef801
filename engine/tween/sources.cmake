target_sources(engine PRIVATE
  ${MODULE_DIR}/Easing.cpp
  ${MODULE_DIR}/TweenCore.cpp
  ${MODULE_DIR}/TweenManager.cpp
  ${MODULE_DIR}/TweenHandle.cpp
  ${MODULE_DIR}/Tween.cpp)
