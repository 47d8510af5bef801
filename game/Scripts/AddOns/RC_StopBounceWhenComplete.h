#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Ricolith::Scripts {
class IBrick;
class Row;
}  // namespace Ricolith::Scripts

namespace Pintorra::Scripts::AddOns {

// Watches the life of every brick and raises allBricksAreCleared whenever no brick with life is
// left. One per gameplay scene: a later copy destroys its own object.
class RC_StopBounceWhenComplete final : public Engine::Component {
public:
    static inline RC_StopBounceWhenComplete* instance = nullptr;

    RC_StopBounceWhenComplete() { DisableFrameCalls(); }
    ~RC_StopBounceWhenComplete() override;

    void BrickLifeChanged(Ricolith::Scripts::IBrick* brick);
    void OnNewGameSessionStarted();
    static bool RowIsEmpty(const Ricolith::Scripts::Row& row);
    std::size_t AliveCount() const { return _aliveBricksLifeMap.size(); }

    // Scene data; each may be missing.
    Ricolith::GameEvent* _allBricksAreCleared = nullptr;
    Ricolith::GameEvent* _newGameSessionStarted = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<Ricolith::Scripts::IBrick*, int> _aliveBricksLifeMap;
    Engine::ScopedConnection newGameSession_;
};

}  // namespace Pintorra::Scripts::AddOns
