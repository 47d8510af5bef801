#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace Kindral::KRLogo {

// The logo's text line (a countdown or a call to action) and its blink.
class KR_UI_LogoText final : public Engine::Component {
public:
    // Seconds as "mm:ss" (minutes at least two digits, 6000 s reads 100:00); below 0 reads 00:00.
    static std::string FormatTime(float time);

    void ShowTime(float time);
    void SetText(const std::string& text);
    // Alpha 1 to 0.2 and back, 1 s each way, until stopped; a second start changes nothing.
    void StartBlink();
    void StopBlink();
    bool IsBlinkAnimationRunning() const { return blinking_; }

    // Scene data.
    Engine::GameObject* _mainView = nullptr;
    Engine::Text* _text = nullptr;
    Engine::CanvasGroup* _canvas = nullptr;

private:
    bool blinking_ = false;
};

}  // namespace Kindral::KRLogo
