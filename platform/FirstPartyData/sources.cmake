target_sources(platform PRIVATE
  ${MODULE_DIR}/FirstPartyDataPlugin.cpp)
