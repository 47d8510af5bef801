/*
 * Formats seconds as text for the logo and fades its canvas group in and out. The blinking_ flag
 * makes repeated starts and stops do nothing, and it is set even when there is no canvas, so
 * callers see the same state either way.
 */
#include "rewards/Logo/Animations/KR_UI_LogoText.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "rewards/Base/Animations/KRTweens.h"

namespace Kindral::KRLogo {

std::string KR_UI_LogoText::FormatTime(float time) {
    // Far beyond any booster; keeps the conversion to an integer defined.
    constexpr double Longest = 1.0e9;
    // NaN is tested on its own because it fails every comparison and would slip past the range
    // checks.
    double t = std::isnan(time) || time < 0.0f ? 0.0 : static_cast<double>(time);
    if (t > Longest) t = Longest;
    const auto minutes = static_cast<long long>(std::floor(t / 60.0));
    // Rounds down: 125.7 gives 2 minutes and 5 seconds, "02:05".
    const auto seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void KR_UI_LogoText::ShowTime(float time) { SetText(FormatTime(time)); }

void KR_UI_LogoText::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void KR_UI_LogoText::StartBlink() {
    if (blinking_) return;
    blinking_ = true;
    if (!_canvas) return;
    _canvas->SetAlpha(1.0f);
    Animations::FadeGroup(*_canvas, 0.2f, 1.0f).SetEase(Engine::Ease::InOutQuad).SetLoops(-1, Engine::LoopType::Yoyo);
}

void KR_UI_LogoText::StopBlink() {
    if (!blinking_) return;
    blinking_ = false;
    if (!_canvas) return;
    _canvas->SetAlpha(1.0f);
    Engine::Tween::KillOn(_canvas->gameObject());
}

}  // namespace Kindral::KRLogo
