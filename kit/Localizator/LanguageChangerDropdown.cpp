/*
 * Fills a dropdown with the enabled languages on the first enable and selects the one picked.
 * Option positions are positions in languagesEnabled, so OnChanged uses the index it gets
 * directly; this holds only while that list stays as it was when the options were built.
 */
#include "kit/Localizator/LanguageChangerDropdown.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "kit/Localizator/LanguageController.h"

namespace OvLocalization {

using ChangedCallback = Engine::Delegate<void(int)>;

void LanguageChangerDropdown::Awake() {
    _d = GetComponent<Engine::Dropdown>();
    if (_d) changes_ = _d->onValueChanged.Connect(ChangedCallback::Bind<&LanguageChangerDropdown::OnChanged>(this));
}

void LanguageChangerDropdown::OnEnable() {
    if (enabledOnce_ || !_d) return;
    enabledOnce_ = true;
    const auto& enabled = LanguageController::languagesEnabled();
    std::vector<std::string> names;
    for (SystemLanguage lang : enabled) names.push_back(LanguageController::GetLocalizedLanguageName(lang));
    _d->ClearOptions();
    _d->AddOptions(names);
    // A selected language missing from the list is shown as option 0, although another language is
    // stored.
    const auto it = std::find(enabled.begin(), enabled.end(), LanguageController::languageSelected());
    // Without the change notice: showing the list selects nothing.
    _d->SetValueWithoutNotify(it == enabled.end() ? 0 : static_cast<int>(it - enabled.begin()));
}

void LanguageChangerDropdown::OnChanged(int id) {
    const auto& enabled = LanguageController::languagesEnabled();
    // With an empty list no index passes.
    if (id < 0 || id >= static_cast<int>(enabled.size())) return;
    LanguageController::ChangeLanguage(enabled[static_cast<std::size_t>(id)]);
}

}  // namespace OvLocalization
