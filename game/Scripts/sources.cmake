target_sources(game PRIVATE
  ${MODULE_DIR}/Arrow.cpp
  ${MODULE_DIR}/BottomBound.cpp
  ${MODULE_DIR}/Character.cpp
  ${MODULE_DIR}/DragHandler.cpp
  ${MODULE_DIR}/GameBounds.cpp
  ${MODULE_DIR}/GameOverBound.cpp
  ${MODULE_DIR}/GraphicEffectsContainer.cpp
  ${MODULE_DIR}/HelpLine.cpp
  ${MODULE_DIR}/Pointer.cpp
  ${MODULE_DIR}/RowObject.cpp
  ${MODULE_DIR}/RowsManager.cpp
  ${MODULE_DIR}/SaveStateController.cpp
  ${MODULE_DIR}/ScoreHandler.cpp
  ${MODULE_DIR}/ShootHandler.cpp
  ${MODULE_DIR}/SoundsManager.cpp)
