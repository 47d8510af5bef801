#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Ricolith {

namespace Scripts {
class Brick;
}

// The tutorial's pointing hand: plays its introduction once, points at a coin, the lowest plus
// bonus, a brick or the bottom line, and follows the object it points at. Positions are world
// units.
class HandPointer final : public Engine::Component {
public:
    enum class ITEM_TO_POINT { COIN = 0, PLUS = 1, DANGER_BLOCK = 2 };

    // Id 1 (the introduction) plays once per component, at (0, -2).
    void PlayAnim(int id);
    void PlayAnim(int id, Engine::Vector2 pos);
    void PlayPointing(ITEM_TO_POINT item);
    void PlayPointing(Engine::Transform* t);
    void PlayPointingBottomLine();
    void Hide();

    Engine::Transform* FindCoin() const;
    Engine::Transform* FindPlus() const;
    Scripts::Brick* FindDangerousBlock() const;
    // The live bricks of the lowest row (y within 0.01 of the lowest); empty when there is none.
    std::vector<Scripts::Brick*> FindDangerousBlocks() const;

    Engine::Transform* Tracking() const { return tracking.Get(); }
    bool IsShown() const;
    // The animation last asked for (the trigger set on the next frame), 0 before any.
    int LastAnimation() const { return lastAnimation_; }
    bool AlreadyPlayedFirstAnimation() const { return _alreadyPlayedFirstAnimation; }

    // Scene data.
    Engine::Transform* bottomLine = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Routine SetTriggerNextFrame(int id);

    Engine::Handle<Engine::Transform> tracking;
    bool isTrackTransform = false;
    Engine::Animator* animator = nullptr;
    bool _alreadyPlayedFirstAnimation = false;
    int lastAnimation_ = 0;
};

}  // namespace Ricolith
