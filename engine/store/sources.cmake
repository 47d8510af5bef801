target_sources(engine PRIVATE
  ${MODULE_DIR}/DesktopPackageManager.cpp
  ${MODULE_DIR}/DesktopReviewClient.cpp
  ${MODULE_DIR}/PackageManager.cpp
  ${MODULE_DIR}/ReviewOperations.cpp
  ${MODULE_DIR}/StoreReview.cpp)
