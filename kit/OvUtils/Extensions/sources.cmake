target_sources(kit PRIVATE
  ${MODULE_DIR}/BigIntegerHandler.cpp
  ${MODULE_DIR}/Extensions.cpp
  ${MODULE_DIR}/MathfExt.cpp)
