target_sources(kit PRIVATE
  ${MODULE_DIR}/AppsetUserId.cpp
  ${MODULE_DIR}/ContentReaderUserid.cpp
  ${MODULE_DIR}/GaidUserId.cpp)
