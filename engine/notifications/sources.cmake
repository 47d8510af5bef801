target_sources(engine PRIVATE
  ${MODULE_DIR}/DesktopNotificationCenter.cpp
  ${MODULE_DIR}/Notifications.cpp
  ${MODULE_DIR}/NotificationTypes.cpp)
