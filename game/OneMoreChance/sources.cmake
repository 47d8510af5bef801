# The game-over, one-more-chance and shop screens live in their folders under Scripts/GUIScripts,
# one level deeper than the layer's module glob reaches; their sources, and the scene builder that
# makes them, are listed here.
set(SCREENS_DIR ${MODULE_DIR}/../Scripts/GUIScripts)
target_sources(game PRIVATE
  ${MODULE_DIR}/OneMoreChanceCounter.cpp
  ${MODULE_DIR}/../Scenes/GameOverScreens.cpp
  ${SCREENS_DIR}/GameOver/GameOverGUI.cpp
  ${SCREENS_DIR}/OneMoreChance/OneMoreChanceGUI.cpp
  ${SCREENS_DIR}/Shop/ShopGUI.cpp
  ${SCREENS_DIR}/Shop/ShopItemView.cpp
  ${SCREENS_DIR}/Shop/ShopItemsHandler.cpp)
