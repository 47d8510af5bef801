/*
 * Runs the settings screen: its buttons are connected on enable and disconnected on disable
 * through one shared Subscribe. Both back buttons hide the screen, and the sound button passes its
 * click to a handler that OnInit builds around the sound view.
 */
#include "game/Scripts/GUIScripts/Settings/SettingsGUI.h"

#include "game/Scripts/GUIScripts/Buttons/ButtonSubscription.h"
#include "game/Scripts/GUIScripts/Buttons/SoundButtonHandler.h"
#include "game/Scripts/GUIScripts/Buttons/SoundButtonView.h"
#include "game/Scripts/GUIScripts/UIManager.h"

namespace Ricolith {

// Kept out of the header, where IButtonClickHandler is incomplete and the unique_ptr could not be
// destroyed.
SettingsGUI::SettingsGUI() = default;
SettingsGUI::~SettingsGUI() = default;

void SettingsGUI::OnInit() { _soundButtonClickHandler = std::make_unique<SoundButtonHandler>(_soundButtonView); }

void SettingsGUI::Subscribe(bool add) {
    SubscribeClick<&SettingsGUI::OnBackButtonClicked>(_backButton, this, add);
    SubscribeClick<&SettingsGUI::OnBackButtonClicked>(_backgroundBackButton, this, add);
    // Without a sound view a null button is passed.
    SubscribeClick<&SettingsGUI::OnSoundButtonClicked>(_soundButtonView ? _soundButtonView->ToggleButton() : nullptr, this,
                                                       add);
}

void SettingsGUI::OnEnable() { Subscribe(true); }
void SettingsGUI::OnDisable() { Subscribe(false); }

void SettingsGUI::OnBackButtonClicked() {
    if (uiManager) uiManager->Hide<SettingsGUI>();
}

void SettingsGUI::OnSoundButtonClicked() {
    if (_soundButtonClickHandler) _soundButtonClickHandler->HandleButtonClick();
}

}  // namespace Ricolith
