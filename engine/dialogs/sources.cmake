target_sources(engine PRIVATE
  ${MODULE_DIR}/DialogOverlay.cpp
  ${MODULE_DIR}/UiDialogView.cpp)
