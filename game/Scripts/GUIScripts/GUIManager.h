#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

class GameOverGUI;
class InGameGUI;
class MainMenuGUI;
class PauseGUI;
class SettingsGUI;
class ShopGUI;
class TutorialGUI;

// The older screen registry, superseded by UIManager: its screen references are not read and
// its calls do nothing (the one-more-chance pair only log).
class GUIManager final : public Engine::Component {
public:
    static inline GUIManager* instance = nullptr;

    GUIManager() { DisableFrameCalls(); }

    void ShowTutorialGUI() {}
    void HideTutorialGUI() {}
    void ShowSettingsGUI() {}
    void HideSettingsGUI() {}
    void ShowOneMoreChanceGUI();
    void HideOneMoreChanceGUI();

    // Scene data; not read.
    TutorialGUI* tutorialGUI = nullptr;
    PauseGUI* pauseGUI = nullptr;
    ShopGUI* shopGUI = nullptr;
    GameOverGUI* gameOverGUI = nullptr;
    MainMenuGUI* mainMenuGUI = nullptr;
    InGameGUI* inGameGUI = nullptr;
    SettingsGUI* settingsGUI = nullptr;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Ricolith
