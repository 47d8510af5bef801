#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Kindral::Animations {

// The add-on's tweens count unscaled frame time: its panels open, close, blink and pulse on the
// game's screens while the game clock stands still (the main menu and the pause screen stop it),
// so the logo shows in the menu and hides behind a pause as its conditions say.
inline constexpr bool TweensUnscaled = true;

// The group's alpha to end over duration seconds; the tween belongs to the group.
inline Engine::Tweener<float> FadeGroup(Engine::CanvasGroup& group, float end, float duration) {
    return Engine::Tween::Fade(
               group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, end, duration)
        .SetUpdate(TweensUnscaled);
}

}  // namespace Kindral::Animations
