#include "game/Scripts/SplashScreen/FadingSplashScreen.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Ricolith {

void FadingSplashScreen::Start() {
    if (screen1) color1 = screen1->Color();
    if (screen2) color2 = screen2->Color();
    StartRoutine(LoadScene());
}

Engine::Routine FadingSplashScreen::LoadScene() {
    Engine::Handle<FadingSplashScreen> self(this);
    Engine::Log::Warning("Splash screen: loading the next scene asynchronously");
    async = Engine::Runtime::Current().Scenes().LoadSceneAsync(nextScene);
    async->SetAllowSceneActivation(false);
    // A load held back from activating never completes, so waiting for it here would stop the
    // splash for good: the fades and the timer start now, and the next scene activates once it
    // is loaded and the timer has run out, whichever comes last.
    co_await Engine::NextFrame{};
    if (!self) co_return;
    if (screen1) screen1->SetColor(color2);
    if (screen2) screen2->SetColor(color1);
    if (logo) {
        logoColor = logo->Color();
        logoColor.a = 0.0f;
        logo->SetColor(logoColor);
    }
    StartRoutine(FadeScreens());
    StartRoutine(FadeLogo());
    StartRoutine(ChangeScene());
}

float FadingSplashScreen::Advance(float t) const {
    if (fadeTime <= 0.0f) return 1.0f;
    return t + Engine::Time::DeltaTime() / fadeTime;
}

Engine::Routine FadingSplashScreen::FadeScreens() {
    Engine::Handle<Engine::SpriteRenderer> s1(screen1), s2(screen2);
    float t = 0.0f;
    while (t < 1.0f) {
        co_await Engine::NextFrame{};
        t = Advance(t);
        const float k = Engine::Mathf::Clamp(t, 0.0f, 1.0f);
        if (s1) s1->SetColor(Engine::Color::Lerp(color2, color1, k));
        if (s2) s2->SetColor(Engine::Color::Lerp(color1, color2, k));
    }
    co_await Engine::NextFrame{};
}

Engine::Routine FadingSplashScreen::FadeLogo() {
    Engine::Handle<Engine::SpriteRenderer> l(logo);
    float t = 0.0f;
    while (t < 1.0f) {
        co_await Engine::NextFrame{};
        t = Advance(t);
        logoColor.a = Engine::Mathf::Clamp(t, 0.0f, 1.0f);
        if (l) l->SetColor(logoColor);
    }
    co_await Engine::NextFrame{};
}

Engine::Routine FadingSplashScreen::ChangeScene() {
    co_await Engine::WaitForSeconds{minWaitTimeBeforeChangeScene, Engine::Clock::Game};
    if (async) async->SetAllowSceneActivation(true);
}

}  // namespace Ricolith
