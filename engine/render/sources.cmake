target_sources(engine PRIVATE
  ${MODULE_DIR}/Texture2D.cpp
  ${MODULE_DIR}/Sprite.cpp
  ${MODULE_DIR}/ProceduralSprites.cpp
  ${MODULE_DIR}/Gradient.cpp
  ${MODULE_DIR}/Font.cpp
  ${MODULE_DIR}/Fonts.cpp
  ${MODULE_DIR}/Renderer.cpp
  ${MODULE_DIR}/SdlRenderer.cpp
  ${MODULE_DIR}/Camera.cpp
  ${MODULE_DIR}/RenderComponent.cpp
  ${MODULE_DIR}/SpriteRenderer.cpp
  ${MODULE_DIR}/LineRenderer.cpp
  ${MODULE_DIR}/RenderSystem.cpp)
target_link_libraries(engine PUBLIC SDL2::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_IMAGE)
