/*
 * Steps through the enabled languages on clicks. Awake fills the unset references and connects the
 * click, and the first OnEnable finds where the selected language stands in the list. Each click
 * then moves that position on, selects the language there and shows its flag.
 */
#include "kit/Localizator/LanguageChangerButton.h"

#include <algorithm>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/Localizator/LanguageController.h"
#include "kit/Localizator/LanguageScriptable.h"

namespace OvLocalization {

void LanguageChangerButton::Awake() {
    if (!_button) _button = GetComponent<Engine::Button>();
    if (!_icon) _icon = GetComponent<Engine::Image>();
    if (!_lang) _lang = &Engine::Assets::Get<LanguageScriptable>("EnabledLanguages");
    if (_button) clicks_ = _button->onClick.Connect(Engine::Action::Bind<&LanguageChangerButton::OnLangChange>(this));
}

void LanguageChangerButton::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    const SystemLanguage selected = LanguageController::languageSelected();
    const auto& enabled = LanguageController::languagesEnabled();
    const auto it = std::find(enabled.begin(), enabled.end(), selected);
    // A selected language that is not enabled gives -1, so the next click lands on index 0.
    _curIndex = it == enabled.end() ? -1 : static_cast<int>(it - enabled.begin());
    ShowFlag(selected);
}

void LanguageChangerButton::CurIndex(int value) {
    _curIndex = value >= static_cast<int>(LanguageController::languagesEnabled().size()) ? 0 : value;
}

void LanguageChangerButton::OnLangChange() {
    CurIndex(_curIndex + 1);
    const auto& enabled = LanguageController::languagesEnabled();
    // Needed for an empty list: CurIndex wraps to 0, which is still not below a size of 0.
    if (_curIndex < 0 || _curIndex >= static_cast<int>(enabled.size())) return;
    const SystemLanguage lang = enabled[static_cast<std::size_t>(_curIndex)];
    LanguageController::ChangeLanguage(lang);
    ShowFlag(lang);
}

void LanguageChangerButton::ShowFlag(SystemLanguage lang) {
    if (_icon && _lang) _icon->SetSprite(_lang->GetFlag(lang));
}

}  // namespace OvLocalization
