/*
 * Looks up a key's text and hands it to the derived class's setter.
 */
#include "kit/Localizator/TextLocalizator.h"

#include "kit/Localizator/LanguageController.h"
#include "kit/Localizator/LocalizationController.h"

namespace OvLocalization {

void TextLocalizator::Translate(SystemLanguage lang) {
    // Tested first because GetLocalized answers an unknown key with an empty value, which would
    // blank the text.
    if (!LocalizationController::IsExist(_key, lang) &&
        !LocalizationController::IsExist(_key, LanguageController::languageDefault())) {
        LogError("No translation for key " + _key);
        return;
    }
    text(LocalizationController::GetLocalized(_key, lang).value);
}

}  // namespace OvLocalization
