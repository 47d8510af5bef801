/*
 * Drives the logo from lists that other code fills. Update asks the open conditions each frame and
 * passes the answer to Open or Close, which start an animation only when the state has to change.
 * The engine button reaches OnClick through a listener held between OnEnable and OnDisable, and
 * OnClick runs the subscribed actions.
 */
#include "rewards/Logo/KR_LogoButton.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "rewards/Base/Animations/KR_UiAnim_PopUp.h"

namespace Kindral::KRLogo {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    // An empty delegate is dropped here, so the loops can call each entry without testing it.
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveIfPresent(std::vector<T>& list, const T& item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

}  // namespace

void KR_LogoButton::InitSingleton() {
    Utils::KR_Singleton<KR_LogoButton>::InitSingleton();
    // Sets the starting state; from then on Update decides.
    if (_openerAnimation) _openerAnimation->StartAs(_openByDefault);
}

bool KR_LogoButton::IsShown() const { return _openerAnimation && _openerAnimation->IsOpen(); }

Engine::Vector3 KR_LogoButton::MainViewPosition() const { return _mainView ? _mainView->Position() : Engine::Vector3{}; }

bool KR_LogoButton::WantsToOpen() const {
    if (_openConditions.empty()) return _openByDefault;
    // By index: a condition may unsubscribe itself.
    for (std::size_t i = 0; i < _openConditions.size(); ++i) {
        // Called through a copy, since a condition that unsubscribes itself erases its own list
        // entry while it is still running.
        const Condition condition = _openConditions[i];
        if (!condition()) return false;
    }
    return true;
}

void KR_LogoButton::Open() {
    // Update comes here every frame, so without the IsOpen test PlayOpen would be requested again
    // and again.
    if (_openerAnimation && !_openerAnimation->IsOpen()) _openerAnimation->PlayOpen();
}

void KR_LogoButton::Close() {
    if (_openerAnimation && _openerAnimation->IsOpen()) _openerAnimation->PlayClose();
}

void KR_LogoButton::Update() {
    if (WantsToOpen()) Open();
    else Close();
}

void KR_LogoButton::OnClick() {
    // Runs over a copy, so actions may subscribe or unsubscribe; the change counts from the next
    // click.
    const std::vector<Engine::Action> actions = _onClick;
    for (const Engine::Action& action : actions) action();
}

void KR_LogoButton::OnEnable() {
    if (_button) _button->onClick.AddListener(Engine::Action::Bind<&KR_LogoButton::OnClick>(this));
}

void KR_LogoButton::OnDisable() {
    if (_button) _button->onClick.RemoveListener(Engine::Action::Bind<&KR_LogoButton::OnClick>(this));
}

void KR_LogoButton::SubscribeOpenCondition(const Condition& condition) { AddOnce(_openConditions, condition); }
void KR_LogoButton::UnsubscribeOpenCondition(const Condition& condition) { RemoveIfPresent(_openConditions, condition); }
void KR_LogoButton::SubscribeOnClick(const Engine::Action& action) { AddOnce(_onClick, action); }
void KR_LogoButton::UnsubscribeOnClick(const Engine::Action& action) { RemoveIfPresent(_onClick, action); }

void KR_LogoButton::PlaceAt(Engine::RectTransform* rectTransform, bool overrideHierarchy) {
    if (!rectTransform || !_mainView) return;
    const Engine::Vector3 anchor = rectTransform->Position();
    // An anchor at y 100 puts the view at y 80; z becomes 0 whatever the anchor's is.
    _mainView->SetPosition({anchor.x, anchor.y - PlaceOffsetY, 0.0f});
    if (overrideHierarchy && _mainView->Parent() != rectTransform) _mainView->SetParent(rectTransform, true);
}

}  // namespace Kindral::KRLogo
