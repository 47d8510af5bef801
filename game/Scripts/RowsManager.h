#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/RowObject.h"

namespace Ricolith::Scripts {

class Row;

// The board's side of a turn: when a new game starts (once the play field is known) and whenever
// every ball of a volley is back, one new row is made at the top, every row slides one cell down,
// the score grows by one and, once the newest row has stopped, rows that have slid past the bottom
// line are removed and the game is saved.
class RowsManager final : public Engine::Component {
public:
    static inline RowsManager* instance = nullptr;

    RowsManager();
    ~RowsManager() override;

    void TrySpawnRow();
    void CreateNewRow();
    void CreateTutorialRow(int rowId, int line);
    // The tutorial hint of a step; a negative step means the stored tutorial step.
    void ShowTutorialStepMessage(int step);
    void RefreshBrickColors();
    void DestroyFirstTwoRow();
    void DestroyAllRows();
    void Reset();
    bool IsGameBoundsReady() const { return _isGameBoundsReady; }

    RowObject* GetCoin() const { return GetFirst(RowObject::ObjectType::COIN); }
    RowObject* GetPlus() const { return GetFirst(RowObject::ObjectType::PLUS); }
    RowObject* GetVertical() const { return GetFirst(RowObject::ObjectType::VERTICALBONUS); }
    RowObject* GetHorizontal() const { return GetFirst(RowObject::ObjectType::HORIZONTALBONUS); }
    RowObject* GetBounce() const { return GetFirst(RowObject::ObjectType::BOUNCEBONUS); }

    // The rows that still exist, oldest (lowest) first. Transient.
    std::vector<Row*> Rows() const;
    void AppendRow(Row* row);
    void RemoveRow(const Row* row);
    // The restore path hands over the rebuilt rows.
    void ReplaceRows(const std::vector<Row*>& rebuilt);
    bool IsScrolling() const { return scrolling_; }

    // Scene data: the next row step is skipped once.
    bool IsSkipGeneration = false;
    GameEvent* _allBallsReturnedToPointer = nullptr;
    GameEvent* _newGameSessionStarted = nullptr;
    GameEvent* _gameBoundsReady = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine TranslateRowsDown();
    // Rows that have slid past the bottom line leave the board there (a brick that reaches it
    // ends the game; what else is left there, an empty row or a bounce pickup below the field,
    // would only scroll on out of sight and into the save).
    void RemoveRowsPastTheBottomLine();
    RowObject* GetFirst(RowObject::ObjectType type) const;
    void OnGameBoundsReady();
    void OnNewGameSessionStarted();
    void OnAllBallsReturnedToPointer();

    std::vector<Engine::Handle<Row>> rows;
    bool _isGameBoundsReady = false;
    bool scrolling_ = false;
    std::vector<Engine::ScopedConnection> subscriptions_;
};

}  // namespace Ricolith::Scripts
