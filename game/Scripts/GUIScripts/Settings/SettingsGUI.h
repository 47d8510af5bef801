#pragma once

#include <memory>

#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Engine {
class Button;
}

namespace Ricolith {

class IButtonClickHandler;
class SoundButtonView;

// The settings screen: the sound toggle and back. Does not stop the game clock itself.
class SettingsGUI final : public UIEntity {
public:
    SettingsGUI();
    ~SettingsGUI() override;

    void OnBackButtonClicked();
    void OnSoundButtonClicked();

    // Scene data.
    Engine::Button* _backButton = nullptr;
    Engine::Button* _backgroundBackButton = nullptr;
    SoundButtonView* _soundButtonView = nullptr;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool add);

    std::unique_ptr<IButtonClickHandler> _soundButtonClickHandler;
};

}  // namespace Ricolith
