target_sources(engine PRIVATE
  ${MODULE_DIR}/Geometry2D.cpp
  ${MODULE_DIR}/PhysicsWorld2D.cpp
  ${MODULE_DIR}/UniformGrid2D.cpp
  ${MODULE_DIR}/Physics2D.cpp
  ${MODULE_DIR}/Rigidbody2D.cpp
  ${MODULE_DIR}/Collider2D.cpp)
