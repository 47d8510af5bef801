target_sources(game PRIVATE ${MODULE_DIR}/BallBounceTrajectoryController.cpp)
