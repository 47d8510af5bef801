target_sources(kit PRIVATE
  ${MODULE_DIR}/InappReviewsController.cpp
  ${MODULE_DIR}/RateUsAndroid.cpp
  ${MODULE_DIR}/RateUsIos.cpp
  ${MODULE_DIR}/RateUsLogger.cpp
  ${MODULE_DIR}/RateUsPopupController.cpp)
