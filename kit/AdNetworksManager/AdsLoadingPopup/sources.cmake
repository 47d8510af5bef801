target_sources(kit PRIVATE
  ${MODULE_DIR}/LoadingScreenPopup.cpp
  ${MODULE_DIR}/LoadingScreenPopupTemplate.cpp)
