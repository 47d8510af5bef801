target_sources(kit PRIVATE
  ${MODULE_DIR}/ComponentLocalizator.cpp
  ${MODULE_DIR}/ImageLocalizator.cpp
  ${MODULE_DIR}/ImageUILocalizator.cpp
  ${MODULE_DIR}/LanguageChangerButton.cpp
  ${MODULE_DIR}/LanguageChangerDropdown.cpp
  ${MODULE_DIR}/LanguageController.cpp
  ${MODULE_DIR}/LanguageReplacement.cpp
  ${MODULE_DIR}/LanguageScriptable.cpp
  ${MODULE_DIR}/LocalizationController.cpp
  ${MODULE_DIR}/LocalizationSerializer.cpp
  ${MODULE_DIR}/SpriteLocalizator.cpp
  ${MODULE_DIR}/SystemLanguage.cpp
  ${MODULE_DIR}/TexData.cpp
  ${MODULE_DIR}/TextLocalizator.cpp
  ${MODULE_DIR}/TextUILocalizator.cpp)
