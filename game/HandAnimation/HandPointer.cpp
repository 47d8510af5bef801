/*
 * Places a pointing hand on the board and starts its numbered animations. The pointing calls
 * choose a target and end in the PlayAnim that takes a position, which drops the former target,
 * shows the object and leaves the animator trigger to a routine one frame later. Update then
 * copies the target's position every frame and hides the hand when the target is gone or inactive.
 * The Find methods search the scene afresh at each call and cache nothing.
 */
#include "game/HandAnimation/HandPointer.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/Coin.h"
#include "game/Scripts/PlusBonus.h"

namespace Ricolith {

void HandPointer::Awake() {
    animator = GetComponent<Engine::Animator>();
    gameObject().SetActive(false);
}

bool HandPointer::IsShown() const { return gameObject().ActiveSelf(); }

void HandPointer::PlayAnim(int id) {
    // The flag is set here and not cleared again in this class, so a second request for id 1
    // returns without showing or moving the hand. The overload with a position does not look at
    // the flag.
    if (id == 1) {
        if (_alreadyPlayedFirstAnimation) return;
        _alreadyPlayedFirstAnimation = true;
    }
    tracking = nullptr;
    isTrackTransform = false;
    PlayAnim(id, {0.0f, -2.0f});
}

void HandPointer::PlayAnim(int id, Engine::Vector2 pos) {
    Engine::Log::Info("PLAYING ANIM: {0}", id);
    tracking = nullptr;
    isTrackTransform = false;
    // Comes before StartRoutine, so the routine begins on an active object; Awake and Hide leave
    // it inactive.
    gameObject().SetActive(true);
    transform().SetPosition({pos.x, pos.y, 0.0f});
    lastAnimation_ = id;
    StartRoutine(SetTriggerNextFrame(id));
}

Engine::Routine HandPointer::SetTriggerNextFrame(int id) {
    co_await Engine::NextFrame{};
    // The trigger name is the id padded to two digits: id 2 sets "02", id 12 sets "12".
    if (animator) animator->SetTrigger(fmt::format("{:02}", id));
}

void HandPointer::PlayPointing(Engine::Transform* t) {
    // A search that found nothing arrives here as null and leaves the hand as it was, still
    // pointing at its former target if it had one.
    if (!t) return;
    const Engine::Vector3 p = t->Position();
    PlayAnim(2, {p.x, p.y});
    // Set after PlayAnim, which clears both fields; the other way round the hand would stay where
    // it was first placed.
    tracking = t;
    isTrackTransform = true;
}

void HandPointer::PlayPointing(ITEM_TO_POINT item) {
    switch (item) {
        case ITEM_TO_POINT::COIN: PlayPointing(FindCoin()); break;
        case ITEM_TO_POINT::PLUS: PlayPointing(FindPlus()); break;
        case ITEM_TO_POINT::DANGER_BLOCK: {
            Scripts::Brick* brick = FindDangerousBlock();
            PlayPointing(brick ? &brick->transform() : nullptr);
            break;
        }
    }
}

void HandPointer::PlayPointingBottomLine() {
    if (!bottomLine) return;
    const Engine::Vector3 p = bottomLine->Position();
    PlayAnim(3, {p.x, p.y});
}

void HandPointer::Hide() {
    gameObject().SetActive(false);
    tracking = nullptr;
    isTrackTransform = false;
}

void HandPointer::Update() {
    // The flag tells a lost target from no target: with the flag set and the handle empty, the
    // tracked object has been destroyed. A hand shown at a fixed place has the flag clear and
    // stays visible.
    if (isTrackTransform && !tracking) {
        isTrackTransform = false;
        Hide();
        return;
    }
    if (Engine::Transform* t = tracking.Get()) {
        const Engine::Vector3 p = t->Position();
        transform().SetPosition({p.x, p.y, 0.0f});
        if (!t->gameObject().ActiveInHierarchy()) Hide();
    }
}

Engine::Transform* HandPointer::FindCoin() const {
    // Takes the first coin the search returns; position plays no part, unlike in FindPlus.
    const auto coins = Engine::FindObjectsOfType<Scripts::Coin>();
    return coins.empty() ? nullptr : &coins.front()->transform();
}

Engine::Transform* HandPointer::FindPlus() const {
    Engine::Transform* lowest = nullptr;
    for (Scripts::PlusBonus* plus : Engine::FindObjectsOfType<Scripts::PlusBonus>())
        if (!lowest || plus->transform().Position().y < lowest->Position().y) lowest = &plus->transform();
    return lowest;
}

std::vector<Scripts::Brick*> HandPointer::FindDangerousBlocks() const {
    std::vector<Scripts::Brick*> alive;
    for (Scripts::Brick* brick : Engine::FindObjectsOfType<Scripts::Brick>())
        if (brick->Life() > 0) alive.push_back(brick);
    if (alive.empty()) return {};
    // The first pass finds the lowest brick and the second collects its row. With the lowest at y
    // -3.0, a brick at -2.995 belongs to the row and one at -2.98 does not.
    Scripts::Brick* lowest = alive.front();
    for (Scripts::Brick* brick : alive)
        if (brick->transform().Position().y < lowest->transform().Position().y) lowest = brick;
    const float lowestY = lowest->transform().Position().y;
    std::vector<Scripts::Brick*> result;
    for (Scripts::Brick* brick : alive)
        if (std::fabs(brick->transform().Position().y - lowestY) < 0.01f) result.push_back(brick);
    return result;
}

Scripts::Brick* HandPointer::FindDangerousBlock() const {
    Scripts::Brick* best = nullptr;
    // Picks the highest life in the lowest row. On a tie the first one found stays, and an empty
    // row gives null.
    for (Scripts::Brick* brick : FindDangerousBlocks())
        if (!best || brick->Life() > best->Life()) best = brick;
    return best;
}

}  // namespace Ricolith
