#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Ricolith::Scripts {

// The board's side of a turn: when a new game starts (once the play field is known) and whenever
// every ball of a volley is back, the row step runs and the score grows by one. Rows themselves
// are not placed yet: the board stays empty.
class RowsManager final : public Engine::Component {
public:
    static inline RowsManager* instance = nullptr;

    RowsManager();
    ~RowsManager() override;

    void TrySpawnRow();
    void Reset();
    bool IsGameBoundsReady() const { return _isGameBoundsReady; }

    // Scene data: the next row step is skipped once.
    bool IsSkipGeneration = false;
    GameEvent* _allBallsReturnedToPointer = nullptr;
    GameEvent* _newGameSessionStarted = nullptr;
    GameEvent* _gameBoundsReady = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameBoundsReady();
    void OnNewGameSessionStarted();
    void OnAllBallsReturnedToPointer();

    bool _isGameBoundsReady = false;
};

}  // namespace Ricolith::Scripts
