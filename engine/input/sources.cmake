target_sources(engine PRIVATE
  ${MODULE_DIR}/Input.cpp
  ${MODULE_DIR}/InputSystem.cpp
  ${MODULE_DIR}/ScriptedInput.cpp)
