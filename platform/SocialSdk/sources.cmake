target_sources(platform PRIVATE
  ${MODULE_DIR}/DesktopSocialSdk.cpp
  ${MODULE_DIR}/RecordingSocialSdk.cpp
  ${MODULE_DIR}/ScriptedSocialSdk.cpp
  ${MODULE_DIR}/SocialSdk.cpp)
