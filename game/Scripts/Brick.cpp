/*
 * Runs a brick from its first life value to its removal. A ball collision takes one life, reports
 * the change to the bounce stopper and starts a colour fade or, once no life is left, the destroy
 * routine, along with a short hit tween. The colour is worked out from the life left against the
 * current score, so the same life can look different as the score grows. The routines run over
 * several frames, so a brick with no life left stays in the scene for a while.
 */
#include "game/Scripts/Brick.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AddOns/RC_StopBounceWhenComplete.h"
#include "game/Scripts/HelperAPI/Tag.h"
#include "game/Scripts/HelperAPI/TagManager.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/Settings/ColorsSettings.h"
#include "game/Scripts/SoundsManager.h"

namespace Ricolith::Scripts {

using Pintorra::Scripts::AddOns::RC_StopBounceWhenComplete;

Brick::Brick() = default;
Brick::~Brick() = default;

void Brick::Awake() {
    _rowObject = GetComponent<RowObject>();
    if (lifeText) _cnv = lifeText->gameObject().GetComponentInParent<Engine::Canvas>();
    if (_cnv) _cnv->SetWorldCamera(Engine::Camera::Main());
}

void Brick::Start() {
    // A life given before Start, with its double flag, must not be replaced by the default from
    // the score.
    if (!isLifeSet) SetLife();
    UpdateLifeText();
}

void Brick::SetLife() {
    const ScoreHandler* score = ScoreHandler::instance;
    const int m = score && score->IsScoreMultipleOf(10) ? 2 : 1;
    // A score of 30 gives a life of 60 with the flag set, and 31 gives 31 without it. With no
    // score handler the life is 0.
    SetLife((score ? score->score() : 0) * m, m == 2);
}

void Brick::SetLife(int lifeToSet, bool isDouble) {
    isLifeSet = true;
    _life = lifeToSet;
    UpdateBrickLifeStatus();
    // Set before the colour is chosen, because the flag doubles the maximum that the life is
    // measured against.
    isDoubleLife = isDouble;
    UpdateLifeText();
    SetColorBasedOnLife();
}

void Brick::TakeDamage() {
    --_life;
    UpdateBrickLifeStatus();
    if (_life <= 0) {
        dying_ = true;
        StartRoutine(DestroyObject());
    } else {
        StartRoutine(DamageColorEffect());
    }
    // Below 0 the text is left alone, so it goes on showing 0.
    if (_life >= 0) UpdateLifeText();
    TryPlayHitTween();
}

Engine::Color Brick::getTargetColorBasedOnLife() const {
    const int score = ScoreHandler::instance ? ScoreHandler::instance->score() : 0;
    const float max = static_cast<float>(isDoubleLife ? score * 2 : score);
    // Life 1 maps to 0 and the maximum or more to 1. At a score of 20 without doubling, life 11
    // gives 11/20 - 1/20 = 0.5.
    const float t = static_cast<float>(_life) < max ? static_cast<float>(_life) / max + (-1.0f / max) : 1.0f;
    return GetColor(false, t);
}

Engine::Color Brick::GetColor(bool /*isDouble*/, float lerper) const {
    if (!_colorsSettings) return Engine::Color::White();
    // The gradient is read backwards: full life takes the colour at 0 and the last life the colour
    // at 1.
    return _colorsSettings->BlocksColorGradient().Evaluate(1.0f - lerper);
}

void Brick::SetColorBasedOnLife() { _SetColor(getTargetColorBasedOnLife()); }

void Brick::_SetColor(Engine::Color c) {
    if (spriteRenderer) spriteRenderer->SetColor(c);
}

void Brick::UpdateLifeText() {
    if (lifeText) lifeText->SetText(std::to_string(_life));
}

void Brick::UpdateBrickLifeStatus() {
    if (RC_StopBounceWhenComplete::instance) RC_StopBounceWhenComplete::instance->BrickLifeChanged(this);
}

void Brick::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    // The collider hit may belong to a child object, so the tag is looked up on the body's object
    // when there is one.
    const Engine::GameObject* other = collision.rigidbody ? &collision.rigidbody->gameObject() : collision.gameObject;
    if (TagManager::GetTag(other) != Tag::BALL) return;
    TakeDamage();
    if (SoundsManager::instance) SoundsManager::instance->PlayBrickHitAudio();
}

Engine::Routine Brick::DamageColorEffect() {
    const Engine::Color target = getTargetColorBasedOnLife();
    float lerper = 0.0f;
    while (true) {
        lerper += Engine::Time::DeltaTime() / DamageColorTime;
        if (spriteRenderer) {
            // Each step blends from the colour shown now, not from the one at the start. With
            // frames of 0.05 s the first step covers half the way and the second, with k at 1,
            // lands on the target.
            const Engine::Color c = spriteRenderer->Color();
            const float k = std::min(1.0f, lerper);
            spriteRenderer->SetColor({c.r + (target.r - c.r) * k, c.g + (target.g - c.g) * k, c.b + (target.b - c.b) * k,
                                      c.a + (target.a - c.a) * k});
        }
        co_await Engine::NextFrame{};
        if (lerper >= 1.0f) break;
    }
}

void Brick::TryPlayHitTween() {
    if (!spriteRenderer) return;
    Engine::Transform& t = spriteRenderer->transform();
    // A hit can come in the middle of an earlier tween, so that one is stopped and the rest pose
    // restored; otherwise its leftover scale or offset would carry over.
    Engine::Tween::Kill(t);
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Shrinking and growing back take 0.095 s together, about as long as the 0.1 s shake that runs
    // beside them.
    Engine::Tween::Scale(t, 0.88f, 0.035f).SetEase(Engine::Ease::OutQuad).OnComplete([&t] {
        Engine::Tween::Scale(t, 1.0f, 0.06f).SetEase(Engine::Ease::InQuad);
    });
    Engine::Tween::LocalMove(t, {0.0f, 0.0f, 0.0f}, 0.1f).From({0.05f, 0.0f, 0.0f}).SetEase(Engine::Ease::Shake);
}

Engine::Rigidbody2D* Brick::_rb2d() {
    if (!_rigid) _rigid = GetComponent<Engine::Rigidbody2D>();
    return _rigid;
}

Engine::Routine Brick::DestroyObject() {
    co_await Engine::NextFrame{};
    // The colliders stay on until physics time has moved past this value, so the brick does not
    // vanish from the physics at the moment of the hit.
    const double stepAtStart = Engine::Time::FixedTime();
    const std::function<bool()> stepped = [stepAtStart] { return Engine::Time::FixedTime() > stepAtStart; };
    co_await Engine::WaitUntil{stepped};
    for (Engine::Collider2D* c : _colliders)
        if (c) c->SetEnabled(false);
    if (_rowObject) _rowObject->InstantiateDestroyParticle();
    if (Engine::Rigidbody2D* body = _rb2d()) {
        // Torque turns only a dynamic body, so the type changes first. With its colliders off, the
        // brick falls without hitting anything.
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        body->AddTorque(Engine::Random::Range(-100.0f, 100.0f));
    }
    co_await Engine::WaitForSeconds{DestroyDelay, Engine::Clock::Game};
    if (_rowObject) _rowObject->DestroySelf(false);
}

void Brick::OnDestroy() {
    // Reports a life of 0 however the brick was removed, so the bounce stopper does not go on
    // counting it as alive.
    _life = 0;
    UpdateBrickLifeStatus();
}

}  // namespace Ricolith::Scripts
