#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Engine {
class GameObject;
}

namespace Kindral {

// The short confirmation shown after a booster was granted, or when the logo is tapped while one
// runs. Keep the component off the root it shows: its routines end when its own object goes
// inactive.
class KR_Ui_BlockAnimation final : public Engine::Component {
public:
    bool IsActive() const;
    void SetActive(bool active);
    // Shows the root, then hides it after `time` seconds of unscaled time (the confirmation also
    // ends in the main menu, where the game clock stands still). Each call ends with a hide.
    void ShowFor(float time);

    // Scene data.
    Engine::GameObject* _uiAnimationRoot = nullptr;

protected:
    void Awake() override;

private:
    Engine::Routine HideAfter(float time);
};

}  // namespace Kindral
