target_sources(engine PRIVATE
  ${MODULE_DIR}/Geometry2D.cpp
  ${MODULE_DIR}/PhysicsWorld2D.cpp
  ${MODULE_DIR}/UniformGrid2D.cpp)
