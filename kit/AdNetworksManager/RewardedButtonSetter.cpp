/*
 * Reduces the state of the ads facade to one boolean and applies it to the button, its image and
 * the loading indicator. Set computes the value and SetState applies it; Start, OnEnable, the poll
 * in Update and a delayed action after each click all go through Set. Awake has to come first,
 * because it stores the button and the alpha that SetState works from.
 */
#include "kit/AdNetworksManager/RewardedButtonSetter.h"

#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"

namespace {
Engine::Graphic* ImageOf(Engine::Button* button) {
    if (!button) return nullptr;
    if (Engine::Graphic* target = button->TargetGraphic()) return target;
    return button->gameObject().GetComponent<Engine::Graphic>();
}
}  // namespace

void RewardedButtonSetter::Awake() {
    _btn = gameObject().GetComponent<Engine::Button>();
    // Read before SetState first changes the image. If there is no image, the default of 1 stays.
    if (Engine::Graphic* image = ImageOf(_btn.Get())) colorAlphaDefault = image->Color().a;
}

void RewardedButtonSetter::Start() {
    isInited = true;
    if (Engine::Button* button = _btn.Get()) button->onClick.AddListener(Engine::Action::Bind<&RewardedButtonSetter::OnClick>(this));
    Set();
}

void RewardedButtonSetter::OnEnable() { Set(); }

void RewardedButtonSetter::Update() {
    timer += Engine::Time::UnscaledDeltaTime();
    if (timer >= TIMECHECK) Set();
}

void RewardedButtonSetter::OnClick() {
    // The action runs later, when this component may be gone, so it captures a handle and looks
    // the component up again instead of keeping a raw pointer.
    Engine::Handle<RewardedButtonSetter> self(this);
    OvKit::Coroutines::ActionDelayed([self] {
        if (RewardedButtonSetter* setter = self.Get()) setter->Set();
    });
}

void RewardedButtonSetter::Set() {
    // Calls that arrive before Start, such as an early OnEnable, change nothing; Start makes the
    // first real update itself.
    if (!isInited) return;
    const AdNetworksManager* ads = AdNetworksManager::instance();
    const bool state = AdNetworksManager::Initialized() && ads && ads->RewardedVideoLoaded() && ads->IsCanShowAds();
    SetState(state);
}

void RewardedButtonSetter::SetState(bool state) {
    Engine::Button* button = _btn.Get();
    if (button) button->SetInteractable(state);
    if (isChangeAplha) {
        if (Engine::Graphic* image = ImageOf(button)) {
            Engine::Color color = image->Color();
            // Computed from the stored default and not from the current alpha, so repeated calls
            // do not fade the image further: a default of 0.8 gives 0.4 each time.
            color.a = state ? colorAlphaDefault : colorAlphaDefault / 2.0f;
            image->SetColor(color);
        }
    }
    if (Engine::GameObject* indicator = _loadingIndicator.Get()) indicator->SetActive(!state);
}
