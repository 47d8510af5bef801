target_sources(game PRIVATE
  ${MODULE_DIR}/Ball.cpp
  ${MODULE_DIR}/BallCollision.cpp
  ${MODULE_DIR}/BallMovement.cpp
  ${MODULE_DIR}/BallSkin.cpp
  ${MODULE_DIR}/BallsController.cpp
  ${MODULE_DIR}/StuckFixer.cpp)
