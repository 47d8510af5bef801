target_sources(engine PRIVATE
  ${MODULE_DIR}/Object.cpp
  ${MODULE_DIR}/Component.cpp
  ${MODULE_DIR}/Transform.cpp
  ${MODULE_DIR}/GameObject.cpp
  ${MODULE_DIR}/ObjectPool.cpp
  ${MODULE_DIR}/Scene.cpp
  ${MODULE_DIR}/SceneManager.cpp
  ${MODULE_DIR}/AsyncOperation.cpp
  ${MODULE_DIR}/Runtime.cpp
  ${MODULE_DIR}/Application.cpp
  ${MODULE_DIR}/Random.cpp
  ${MODULE_DIR}/MainThreadQueue.cpp
  ${MODULE_DIR}/TypeName.cpp
  ${MODULE_DIR}/Layers.cpp
  ${MODULE_DIR}/Messages.cpp)
