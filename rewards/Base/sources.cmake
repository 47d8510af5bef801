target_sources(rewards PRIVATE
  ${MODULE_DIR}/KRExtensions.cpp
  ${MODULE_DIR}/KRLog.cpp
  ${MODULE_DIR}/KRTime.cpp
  ${MODULE_DIR}/Animations/KR_UiAnim_PopUp.cpp
  ${MODULE_DIR}/Animations/KR_UiAnim_Shine.cpp
  ${MODULE_DIR}/Animations/KR_Ui_BlockAnimation.cpp)
