#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Ricolith {

class UIManager;

// The container of the older in-game hint, which the scripted tutorial replaces: a new game
// hides it and marks it shown. Whether it was shown lives in the game preference
// "TUTORIALSHOWN" (1 = shown).
class TutorialElements final : public Engine::Component {
public:
    static inline TutorialElements* Instance = nullptr;
    static constexpr const char* tutorialShownPrefsKey = "TUTORIALSHOWN";

    bool IsTutorialComplete() const { return _isTutorialComplete; }
    // Also writes the preference (0 or 1).
    void IsTutorialComplete(bool value);
    // Only while a game is running.
    void ShowTutorial();

    // Scene data.
    Engine::GameObject* _container = nullptr;
    UIManager* _uiManager = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isTutorialComplete = false;
};

}  // namespace Ricolith
