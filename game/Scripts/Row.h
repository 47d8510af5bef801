#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/RowSaveable.h"

namespace Ricolith::Scripts {

// One row of the board; its objects are its children. It slides one cell down when told and
// removes itself once it has had objects and has none left (after any scroll has ended).
class Row final : public Engine::Component {
public:
    Row();

    // Takes out the objects marked for removal, then slides one cell (side + gap) lower.
    void MoveDownRun();
    // Leaves RowsManager::rows at once; destroyed as soon as it does not scroll.
    void DestroyThisRow();
    // Leaves RowsManager::rows and stops where it is; destroyed at the end of this frame. For a
    // board that is replaced as a whole (a new game, a restored or undone turn).
    void DestroyNow();
    RowSaveable GetSaveData() const;
    RowObject* GetBlockOfType(RowObject::ObjectType type) const;
    bool ContainsBrick() const;

    void Add(RowObject* object);
    void Remove(const RowObject* object);
    // The objects that still exist, in placement order.
    std::vector<RowObject*> Objects() const;
    bool IsScrollingDown() const { return isScrollingDown; }
    bool IsDestroyed() const { return isDestroyed; }

    // Placement order; an entry whose object is gone reads as empty.
    std::vector<Engine::Handle<RowObject>> rowObjects;
    // World units per second of game time.
    float moveDownVelocity = 1.5f;
    bool isScrollingDown = false;
    bool isDestroyed = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine MoveTo(float targetY);
    Engine::Routine RemoveWhenEmpty();
    Engine::Routine DestroyWhenStill();
    int ExistingCount() const;

    Engine::RoutineHandle moveRoutine_;
    bool destroyRequested_ = false;
};

}  // namespace Ricolith::Scripts
