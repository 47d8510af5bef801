#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/Scripts/IBrick.h"

namespace Engine {
class Canvas;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace Ricolith {
class ColorsSettings;
}

namespace Ricolith::Scripts {

class RowObject;

// The numbered block of the board: every ball hit takes one life off; its colour follows the
// remaining life along the brick gradient against the current score; at 0 it falls away with a
// spin and is removed 2 s of game time later.
class Brick final : public Engine::Component, public IBrick {
public:
    // Seconds of game time of the colour change after a hit.
    static constexpr float DamageColorTime = 0.1f;
    // Seconds of game time between the fall and the removal.
    static constexpr float DestroyDelay = 2.0f;

    Brick();
    ~Brick() override;

    // The default life from the score: the score, doubled (and flagged) when it is a multiple of 10.
    void SetLife();
    void SetLife(int lifeToSet, bool isDouble);
    void TakeDamage();
    void SetColorBasedOnLife();
    Engine::Color getTargetColorBasedOnLife() const;
    Engine::Color GetColor(bool isDouble, float lerper) const;
    void UpdateLifeText();
    void UpdateBrickLifeStatus();
    void _SetColor(Engine::Color c);

    int life() const { return _life; }
    bool IsDoubleLife() const { return isDoubleLife; }
    int Life() const override { return _life; }
    bool IsDying() const { return dying_; }

    // Scene data.
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::Text* lifeText = nullptr;
    ColorsSettings* _colorsSettings = nullptr;
    std::vector<Engine::Collider2D*> _colliders;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    Engine::Routine DamageColorEffect();
    Engine::Routine DestroyObject();
    void TryPlayHitTween();
    Engine::Rigidbody2D* _rb2d();

    Engine::Canvas* _cnv = nullptr;
    RowObject* _rowObject = nullptr;
    Engine::Rigidbody2D* _rigid = nullptr;
    bool isLifeSet = false;
    bool isDoubleLife = false;
    int _life = 0;
    bool dying_ = false;
};

}  // namespace Ricolith::Scripts
