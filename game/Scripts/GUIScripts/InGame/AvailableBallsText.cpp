/*
 * Keeps a ball counter near the launcher and shows or hides it as shots begin and end. Events and
 * the remaining-balls variable drive the text and visibility, while Update moves the object every
 * frame, hidden or not. Show and Hide share _isShown, which makes repeated events harmless and
 * tells a delayed tween whether the label is still wanted.
 */
#include "game/Scripts/GUIScripts/InGame/AvailableBallsText.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/Pointer.h"

namespace Ricolith {

// Detached with its world position kept, so a parent's movement or scale no longer affects it.
void AvailableBallsText::Awake() { transform().SetParent(nullptr, true); }

// One routine serves both directions, so the callbacks removed are bound just like those added.
void AvailableBallsText::Subscribe(bool add) {
    auto bind = [&](GameEvent* e, Engine::Action a) {
        if (!e) return;
        if (add) e->AddListener(a);
        else e->RemoveListener(a);
    };
    bind(_shootingSequenceCompleted, Engine::Action::Bind<&AvailableBallsText::Hide>(this));
    bind(_allBallsReturnedToPointer, Engine::Action::Bind<&AvailableBallsText::Show>(this));
    bind(_newGameSessionStarted, Engine::Action::Bind<&AvailableBallsText::Show>(this));
    if (_remainingBallsToShootSequentially) {
        const auto cb = IntVariable::Callback::Bind<&AvailableBallsText::OnRemainingBallsToShootChanged>(this);
        if (add) _remainingBallsToShootSequentially->AddListener(cb);
        else _remainingBallsToShootSequentially->RemoveListener(cb);
    }
}

void AvailableBallsText::OnEnable() { Subscribe(true); }
void AvailableBallsText::OnDisable() { Subscribe(false); }

void AvailableBallsText::Start() {
    SetCount(_remainingBallsToShootSequentially ? _remainingBallsToShootSequentially->Value() : 0);
    Show();
}

void AvailableBallsText::Update() { SetPositionForEdges(); }

void AvailableBallsText::SetCount(int n) {
    if (_countLabel) _countLabel->SetText(fmt::format("x{}", n));
}

void AvailableBallsText::OnRemainingBallsToShootChanged(int n) {
    SetCount(n);
    // The label goes as soon as the last ball is shot, without waiting for the sequence-completed
    // event.
    if (n <= 0) Hide();
}

void AvailableBallsText::Show() {
    if (_isShown) return;
    _isShown = true;
    // Placed before the tween starts, so the label does not appear at an old launcher position.
    SetPositionForEdges();
    PlayShowTween();
}

void AvailableBallsText::Hide() {
    if (!_isShown) return;
    _isShown = false;
    if (_countLabel) _countLabel->gameObject().SetActive(false);
}

void AvailableBallsText::PlayShowTween() {
    if (!_countLabel) return;
    Engine::Transform& label = _countLabel->transform();
    // Ends an earlier tween that would otherwise compete for the same scale.
    Engine::Tween::Kill(label);
    label.SetLocalScale({0.0f, 0.0f, 1.0f});
    Engine::Handle<Engine::Text> handle(_countLabel);
    Engine::Tween::Scale(label, 1.0f, 0.3f)
        .SetEase(Engine::Ease::OutBack)
        .OnStart([this, handle] {
            // The label is switched on only when the tween starts. By then it may have been
            // destroyed or Hide may have run, so both are checked again.
            if (Engine::Text* t = handle.Get(); t && _isShown) t->gameObject().SetActive(true);
        });
}

void AvailableBallsText::SetPositionForEdges() {
    const Pointer* launcher = Pointer::instance;
    if (!launcher) return;
    const Engine::Vector3 p = launcher->transform().Position();
    float x = p.x;
    if (const GameBounds* bounds = GameBounds::instance; bounds && bounds->IsGameBoundsReady()) {
        // Half the label's width in world units; the local scale suffices because the object has
        // no parent after Awake.
        const float h = _rectTransform ? _rectTransform->GetRect().width * 0.5f * transform().LocalScale().x : 0.0f;
        // The left bound wins when the field is narrower than the label.
        x = std::max(std::min(x, bounds->BottomRightCorner().x - h), bounds->BottomLeftCorner().x + h);
    }
    transform().SetPosition({x, p.y + HeightOffset, p.z});
}

}  // namespace Ricolith
