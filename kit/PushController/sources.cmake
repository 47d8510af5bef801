target_sources(kit PRIVATE
  ${MODULE_DIR}/PushBase.cpp
  ${MODULE_DIR}/PushController.cpp
  ${MODULE_DIR}/PushControllerAndroid.cpp)
