/*
 * Keeps a map of the bricks that still have life and raises the all-cleared event when a report
 * leaves it empty. BrickLifeChanged feeds the map and a new session empties it, while RowIsEmpty
 * answers from a row's own objects without using the map.
 */
#include "game/Scripts/AddOns/RC_StopBounceWhenComplete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/IBrick.h"
#include "game/Scripts/Row.h"

namespace Pintorra::Scripts::AddOns {

RC_StopBounceWhenComplete::~RC_StopBounceWhenComplete() {
    // A copy turned away in Awake leaves the registered one in place.
    if (instance == this) instance = nullptr;
}

void RC_StopBounceWhenComplete::Awake() {
    if (instance && instance != this) {
        Engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void RC_StopBounceWhenComplete::BrickLifeChanged(Ricolith::Scripts::IBrick* brick) {
    if (!brick) return;
    if (brick->Life() <= 0) _aliveBricksLifeMap.erase(brick);
    else _aliveBricksLifeMap[brick] = brick->Life();
    // A report of zero life for an unlisted brick also raises the event while the map is empty.
    if (_aliveBricksLifeMap.empty() && _allBricksAreCleared) _allBricksAreCleared->Raise();
}

void RC_StopBounceWhenComplete::OnNewGameSessionStarted() {
    _aliveBricksLifeMap.clear();
    if (_allBricksAreCleared) _allBricksAreCleared->Raise();
}

bool RC_StopBounceWhenComplete::RowIsEmpty(const Ricolith::Scripts::Row& row) {
    for (Ricolith::Scripts::RowObject* o : row.Objects())
        if (o->objectType == Ricolith::Scripts::RowObject::ObjectType::BRICK && o->brickComponent &&
            o->brickComponent->life() > 0)
            return false;
    return true;
}

void RC_StopBounceWhenComplete::OnEnable() {
    // A turned-away copy must not connect, or one session start would raise the event twice.
    if (instance != this) return;
    if (_newGameSessionStarted)
        newGameSession_ = _newGameSessionStarted->Connect(
            Engine::Action::Bind<&RC_StopBounceWhenComplete::OnNewGameSessionStarted>(this));
}

void RC_StopBounceWhenComplete::OnDisable() { newGameSession_.Disconnect(); }

}  // namespace Pintorra::Scripts::AddOns
