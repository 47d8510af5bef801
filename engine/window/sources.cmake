target_sources(engine PRIVATE
  ${MODULE_DIR}/HostOptions.cpp
  ${MODULE_DIR}/DesktopHost.cpp
  ${MODULE_DIR}/HeadlessHost.cpp
  ${MODULE_DIR}/SignalWatch.cpp
  ${MODULE_DIR}/DesktopUrlOpener.cpp)
target_link_libraries(engine PUBLIC SDL2::SDL2)
