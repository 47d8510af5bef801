#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"

namespace Engine {
class AsyncOperation;
class SpriteRenderer;
}  // namespace Engine

namespace Ricolith {

// A splash screen: loads the next scene with its activation held back, cross-fades its two
// coloured screens and fades the logo in over fadeTime, and lets the next scene activate once
// it is loaded and minWaitTimeBeforeChangeScene game seconds have passed.
class FadingSplashScreen final : public Engine::Component {
public:
    // Scene data.
    Engine::SpriteRenderer* screen1 = nullptr;
    Engine::SpriteRenderer* screen2 = nullptr;
    Engine::SpriteRenderer* logo = nullptr;
    float fadeTime = 2.0f;
    float minWaitTimeBeforeChangeScene = 5.0f;
    // The scene that follows the splash in the build order, by name.
    std::string nextScene;

    Engine::Color color1;
    Engine::Color color2;
    Engine::Color logoColor;
    std::shared_ptr<Engine::AsyncOperation> async;

protected:
    void Start() override;

private:
    Engine::Routine LoadScene();
    Engine::Routine FadeScreens();
    Engine::Routine FadeLogo();
    Engine::Routine ChangeScene();
    // The next value of a fade's position for this frame.
    float Advance(float t) const;
};

}  // namespace Ricolith
