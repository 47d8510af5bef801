/*
 * Keeps the objects of one board row, slides the row down and takes it off the board. rowObjects
 * holds handles, so an object destroyed elsewhere leaves an entry that reads as null, and the
 * readers here check for that. isScrollingDown is the state the routines share: MoveTo sets and
 * clears it, while RemoveWhenEmpty and DestroyWhenStill wait for it before the row goes.
 */
#include "game/Scripts/Row.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "game/Scripts/RowsGenerator.h"
#include "game/Scripts/RowsManager.h"

namespace Ricolith::Scripts {

namespace {
constexpr float kArrivedDistance = 1e-4f;
}

Row::Row() = default;

void Row::Start() { StartRoutine(RemoveWhenEmpty()); }

void Row::OnDestroy() { isDestroyed = true; }

void Row::Add(RowObject* object) {
    rowObjects.emplace_back(object);
    object->parentRow = this;
}

void Row::Remove(const RowObject* object) {
    auto it = std::find_if(rowObjects.begin(), rowObjects.end(), [&](const auto& h) { return h.Is(object); });
    if (it != rowObjects.end()) rowObjects.erase(it);
}

std::vector<RowObject*> Row::Objects() const {
    std::vector<RowObject*> out;
    out.reserve(rowObjects.size());
    for (const auto& h : rowObjects)
        if (RowObject* o = h.Get(); o && !o->IsDestroying()) out.push_back(o);
    return out;
}

int Row::ExistingCount() const {
    int n = 0;
    for (const auto& h : rowObjects)
        if (RowObject* o = h.Get(); o && !o->IsDestroying()) ++n;
    return n;
}

// Objects() returns a copy, so DestroySelf can erase entries from rowObjects during the loop. A
// slide still running is stopped before the new one starts, so that two routines do not both write
// the position. Without a generator the cell is 0 and the row stays where it is.
void Row::MoveDownRun() {
    for (RowObject* o : Objects())
        if (o->hasToBeDestroyedAtNextRowMoveDown) o->DestroySelf(true);
    const RowsGenerator* generator = RowsGenerator::instance;
    const float cell = generator ? generator->brickSideSize() + generator->spaceBetweenEachBrick : 0.0f;
    const float targetY = transform().Position().y - cell;
    if (moveRoutine_) StopRoutine(moveRoutine_);
    moveRoutine_ = StartRoutine(MoveTo(targetY));
}

Engine::Routine Row::MoveTo(float targetY) {
    isScrollingDown = true;
    while (!isDestroyed) {
        const Engine::Vector3 p = transform().Position();
        const float remaining = targetY - p.y;
        if (std::fabs(remaining) < kArrivedDistance) break;
        // At velocity 1.5 a frame of 0.02 s gives a step of 0.03; with 0.02 left the row lands
        // exactly on targetY instead of passing it.
        const float step = moveDownVelocity * Engine::Time::DeltaTime();
        if (std::fabs(remaining) <= step) {
            transform().SetPosition({p.x, targetY, 0.0f});
            break;
        }
        transform().SetPosition({p.x, p.y + (remaining > 0.0f ? step : -step), 0.0f});
        co_await Engine::NextFrame{};
    }
    isScrollingDown = false;
}

// The first wait is for an object to appear, since a row not yet filled would otherwise count as
// empty and be removed.
Engine::Routine Row::RemoveWhenEmpty() {
    while (ExistingCount() == 0) co_await Engine::NextFrame{};
    while (ExistingCount() > 0) co_await Engine::NextFrame{};
    while (isScrollingDown) co_await Engine::NextFrame{};
    DestroyThisRow();
}

void Row::DestroyThisRow() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    if (RowsManager::instance) RowsManager::instance->RemoveRow(this);
    if (isScrollingDown) {
        StartRoutine(DestroyWhenStill());
        return;
    }
    if (moveRoutine_) StopRoutine(moveRoutine_);
    Engine::Destroy(&gameObject());
}

// Skips the destroyRequested_ test, so it also overtakes a DestroyThisRow that is waiting for its
// slide: StopAllRoutines ends that wait.
void Row::DestroyNow() {
    destroyRequested_ = true;
    if (RowsManager::instance) RowsManager::instance->RemoveRow(this);
    StopAllRoutines();
    isScrollingDown = false;
    Engine::Destroy(&gameObject());
}

Engine::Routine Row::DestroyWhenStill() {
    while (isScrollingDown) co_await Engine::NextFrame{};
    Engine::Destroy(&gameObject());
}

RowSaveable Row::GetSaveData() const {
    RowSaveable r;
    r.blocks.reserve(rowObjects.size());
    // Goes over the handles themselves, so an entry whose object is gone still gives a default
    // block and the record keeps one block per entry.
    for (const auto& h : rowObjects) {
        const RowObject* o = h.Get();
        r.blocks.push_back(o ? o->GetSaveData() : BlockSaveable{});
    }
    r.posy = transform().Position().y;
    return r;
}

RowObject* Row::GetBlockOfType(RowObject::ObjectType type) const {
    for (RowObject* o : Objects())
        if (o->objectType == type) return o;
    return nullptr;
}

bool Row::ContainsBrick() const { return GetBlockOfType(RowObject::ObjectType::BRICK) != nullptr; }

}  // namespace Ricolith::Scripts
