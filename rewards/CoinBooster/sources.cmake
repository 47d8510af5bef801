target_sources(rewards PRIVATE
  ${MODULE_DIR}/KR_CoinBooster.cpp
  ${MODULE_DIR}/PopUp/KR_BoosterPopUp.cpp
  ${MODULE_DIR}/PopUp/KR_PopUpDescription.cpp
  ${MODULE_DIR}/Views/KR_Abs_BoosterView.cpp
  ${MODULE_DIR}/Views/KR_BoosterTextUpdater.cpp
  ${MODULE_DIR}/Views/KR_BoosterViewsUpdater.cpp
  ${MODULE_DIR}/Views/Implementations/K_UiAnim_UpArrow.cpp
  ${MODULE_DIR}/Views/Implementations/KR_UiAnim_AlphaFade.cpp)
