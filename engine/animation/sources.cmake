target_sources(engine PRIVATE
  ${MODULE_DIR}/AnimationCurve.cpp
  ${MODULE_DIR}/AnimationClip.cpp
  ${MODULE_DIR}/AnimationProperty.cpp
  ${MODULE_DIR}/AnimatorController.cpp
  ${MODULE_DIR}/Animator.cpp
  ${MODULE_DIR}/Animation.cpp
  ${MODULE_DIR}/AnimationSystem.cpp)
