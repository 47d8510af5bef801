#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Ricolith {

// The sound toggle's look: one of two labels and a background colour.
class SoundButtonView final : public Engine::Component {
public:
    Engine::Button* ToggleButton() const { return _soundMuteButton; }
    void ToggleSoundVisuals(bool isEnabled);

    // Scene data.
    Engine::Button* _soundMuteButton = nullptr;
    Engine::GameObject* _soundOnLabel = nullptr;
    Engine::GameObject* _soundOffLabel = nullptr;
    Engine::Image* _backgroundImage = nullptr;
    Engine::Color _soundOnColor = Engine::Color::White();
    Engine::Color _soundOffColor = Engine::Color::White();
};

}  // namespace Ricolith
