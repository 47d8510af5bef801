target_sources(kit PRIVATE
  ${MODULE_DIR}/NoInternetChecker.cpp
  ${MODULE_DIR}/NoInternetPopup.cpp
  ${MODULE_DIR}/NoInternetPopupTemplate.cpp
  ${MODULE_DIR}/UiNoInternetPopupView.cpp)
